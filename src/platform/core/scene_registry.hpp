#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tw {

class World;
class Node;

/// A scene: a build index, a name and the function that places its nodes.
struct SceneInfo {
  int build_index = -1;
  std::string name;
  std::function<void(World&)> build;
};

/// The scenes the game can load, by build index and by name.
class SceneRegistry {
 public:
  void Register(int build_index, std::string name, std::function<void(World&)> build);
  const SceneInfo* ByIndex(int build_index) const;
  const SceneInfo* ByName(const std::string& name) const;
  const std::vector<SceneInfo>& All() const { return scenes_; }

 private:
  std::vector<SceneInfo> scenes_;
};

/// Named builders of node trees (the game's templates). Instantiate names the new root "<template>(Clone)".
class TemplateRegistry {
 public:
  void Register(std::string name, std::function<void(Node&)> build);
  bool Has(const std::string& name) const;
  const std::function<void(Node&)>* Find(const std::string& name) const;

 private:
  std::vector<std::pair<std::string, std::function<void(Node&)>>> templates_;
};

}  // namespace tw
