#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace tw {

class World;

/// A scene object: name, tag, layer, active flag, a place in the hierarchy, a 2D transform and its components.
/// Nodes are made by the world (World::CreateNode, templates, scene builders) and destroyed through it.
class Node : public Object {
 public:
  Node(World& world, std::string name);
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  World& GetWorld() const { return *world_; }
  Handle<Node> GetHandle() { return Handle<Node>(this); }

  // Activation.
  bool ActiveFlag() const { return active_flag_; }
  bool ActiveInTree() const;
  void SetActive(bool active);
  /// Marked for destruction: skipped by lookups and callbacks until the end of the frame removes it.
  bool IsDestroyRequested() const override { return destroy_requested_ || IsDestroyed(); }
  /// Active in the hierarchy and not being destroyed: what systems that draw or simulate a node ask.
  bool IsLive() const { return !destroy_requested_ && ActiveInTree(); }

  // Hierarchy.
  Node* Parent() const { return parent_; }
  /// Moves this node under `parent` (nullptr: to the root of its scene). With keep_world the world pose stays.
  void SetParent(Node* parent, bool keep_world = true);
  const std::vector<std::shared_ptr<Node>>& Children() const { return children_; }
  std::size_t ChildCount() const { return children_.size(); }
  Node* Child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  /// A descendant by a path of names separated by '/', skipping nodes pending destroy.
  Node* Find(std::string_view path) const;
  bool IsDescendantOf(const Node* ancestor) const;
  std::size_t ChildIndex() const;
  void MoveToLastChild();

  // Transform: local values are relative to the parent, world values to the scene. Rotation in degrees.
  Vec2 LocalPosition() const { return local_position_; }
  void SetLocalPosition(Vec2 p) {
    local_position_ = p;
    ++transform_version_;
  }
  float LocalRotation() const { return local_rotation_; }
  void SetLocalRotation(float degrees) {
    local_rotation_ = degrees;
    ++transform_version_;
  }
  Vec2 LocalScale() const { return local_scale_; }
  void SetLocalScale(Vec2 s) {
    local_scale_ = s;
    ++transform_version_;
  }
  float Z() const { return z_; }
  void SetZ(float z) { z_ = z; }

  Vec2 Position() const;
  void SetPosition(Vec2 world_position);
  float Rotation() const;
  void SetRotation(float world_degrees);
  /// The product of the scales up the hierarchy (rotation ignored).
  Vec2 WorldScale() const;
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 TransformDirection(Vec2 local) const;
  /// Changes whenever this node's local transform is set; a quick way for systems to spot moved nodes.
  std::uint64_t TransformVersion() const { return transform_version_; }

  // Components.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroy_requested_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroy_requested_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// This node first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!destroy_requested_ && (include_inactive || ActiveInTree()))
      if (T* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, include_inactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;
  friend class Component;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool include_inactive) const {
    if (destroy_requested_ || (!include_inactive && !ActiveInTree())) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : children_) child->CollectInChildren<T>(out, include_inactive);
  }
  void Attach(std::shared_ptr<Component> component);
  void ParentWorldFrame(Vec2& origin, float& rotation, Vec2& scale) const;

  // What every frame reads of thousands of nodes (whether they run, where they are) comes first, so that it
  // shares one or two cache lines; names, lists and bookkeeping follow.
  World* world_;
  Node* parent_ = nullptr;
  bool active_flag_ = true;
  bool destroy_requested_ = false;
  int layer_ = 0;
  Vec2 local_position_;
  float local_rotation_ = 0;
  Vec2 local_scale_{1, 1};
  std::uint64_t transform_version_ = 0;
  float z_ = 0;
  bool persistent_ = false;           // survives scene loads (only meaningful on roots)
  bool children_to_compact_ = false;  // a child's destroy took effect this batch
  int scene_ = 0;                     // the scene this root belongs to
  std::uint64_t sequence_ = 0;
  std::vector<std::shared_ptr<Component>> components_;
  std::vector<std::shared_ptr<Node>> children_;
  std::string name_;
  std::string tag_ = "Untagged";
};

}  // namespace tw
