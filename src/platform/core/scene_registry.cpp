/*
 * Keeps scenes and template builders in vectors searched from the front. The pointers that lookups
 * return lead into those vectors, so a later Register may leave them dangling: copy the entry
 * before running its builder.
 */
#include "platform/core/scene_registry.hpp"

#include <algorithm>

namespace tw {

void SceneRegistry::Register(int build_index, std::string name, std::function<void(World&)> build) {
  // A match on either key is dropped, so one call can replace two scenes: with (0, "a") and (1,
  // "b") listed, registering (0, "b") leaves just the new one.
  std::erase_if(scenes_, [&](const SceneInfo& s) { return s.build_index == build_index || s.name == name; });
  scenes_.push_back({build_index, std::move(name), std::move(build)});
}

const SceneInfo* SceneRegistry::ByIndex(int build_index) const {
  for (auto& s : scenes_)
    if (s.build_index == build_index) return &s;
  return nullptr;
}

const SceneInfo* SceneRegistry::ByName(const std::string& name) const {
  for (auto& s : scenes_)
    if (s.name == name) return &s;
  return nullptr;
}

void TemplateRegistry::Register(std::string name, std::function<void(Node&)> build) {
  for (auto& t : templates_) {
    if (t.first == name) {
      t.second = std::move(build);
      return;
    }
  }
  templates_.emplace_back(std::move(name), std::move(build));
}

bool TemplateRegistry::Has(const std::string& name) const { return Find(name) != nullptr; }

const std::function<void(Node&)>* TemplateRegistry::Find(const std::string& name) const {
  for (auto& t : templates_)
    if (t.first == name) return &t.second;
  return nullptr;
}

}  // namespace tw
