#pragma once

#include <memory>

#include "platform/core/component.hpp"
#include "platform/render/material.hpp"

namespace tw {

class Camera2D;
class RenderContext;

/// Base of everything drawn in the world. Draw order: sorting layer, then order in layer, then creation order;
/// higher values are drawn later, on top.
class WorldRenderer : public Component {
 public:
  int sorting_layer = 0;
  int order_in_layer = 0;

  virtual void Draw(RenderContext& context, const Camera2D& camera) = 0;

  /// The material as shared with other renderers (null: none).
  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    own_material_ = false;
  }
  /// This renderer's own material: a copy of the shared one made on first use, so changing it leaves the other
  /// renderers alone (a plain one when there was none).
  Material& OwnMaterial() {
    if (!own_material_ || !material_) {
      material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
      own_material_ = true;
    }
    return *material_;
  }

 protected:
  const Material* DrawMaterial() const { return material_.get(); }

 private:
  std::shared_ptr<Material> material_;
  bool own_material_ = false;
};

}  // namespace tw
