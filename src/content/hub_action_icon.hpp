#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/render/sprite.hpp"

namespace tw::content {

/// Shows on the action button the face of the zone whose action it starts: the rod at the fishing spot, the knife
/// at the processing table.
class HubActionIcon : public Component {
 public:
  void OnFrame() override;
  std::string_view TypeName() const override { return "HubActionIcon"; }

  SpriteRef fishing;
  SpriteRef processing;
};

}  // namespace tw::content
