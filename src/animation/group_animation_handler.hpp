#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "animation/animation_group.hpp"
#include "animation/animation_handler.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"

namespace tw {

/// What the concurrent and sequential handlers share: the group list, the length table built once, live testing,
/// and a guard against a group that contains itself (an inner call of the same operation answers -1 or plays
/// nothing instead of recursing without end).
template <class Group>
class GroupAnimationHandler : public AnimationHandler {
 public:
  bool LiveTestingEnabled = false;

  void OnStart() override {
    if (!lengths_) StoreLengths();
  }

  float getAnimationLength(const std::string& animationGroupName) override {
    if (measuring_) return -1;
    Busy busy(measuring_);
    return MeasureLength(animationGroupName);
  }

 protected:
  virtual std::vector<Group>& Groups() = 0;
  /// " Concurrent Animation Handler!" or " Sequential Animation Handler!"
  virtual const char* KindSuffix() const = 0;

  Group* FindGroup(const std::string& name) {
    for (auto& g : Groups())
      if (g.AnimationGroupName == name) return &g;
    return nullptr;
  }

  /// Marks the handler busy with one operation for a scope; an entry that fails must not leave it busy for good.
  class Busy {
   public:
    explicit Busy(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Busy() { flag_ = was_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    bool& flag_;
    bool was_;
  };

  void StoreLengths() {
    // While the table is being filled, an entry that names a group of this handler must not read the half-built
    // table (it would warn about a group that is listed later, or itself): it is an inner call and answers -1.
    Busy busy(measuring_);
    lengths_.emplace();
    for (auto& g : Groups()) lengths_->emplace_back(g.AnimationGroupName, g.getAnimationLength());
  }

  bool playing_ = false;

 private:
  float MeasureLength(const std::string& name) {
    if (LiveTestingEnabled) {
      if (Group* g = FindGroup(name)) return g->getAnimationLength();
      return Unknown(name);
    }
    if (!lengths_) StoreLengths();
    if (lengths_->empty()) return -1;
    for (auto& [n, len] : *lengths_)
      if (n == name) return len;
    if (name.empty()) return -1;
    return Unknown(name);
  }

  float Unknown(const std::string& name) {
    Log::Warning("[EntityAnimationHandler] Animation \"" + name + "\" does not exist in " + GetNode().Name() +
                 KindSuffix());
    return -1;
  }

  std::optional<std::vector<std::pair<std::string, float>>> lengths_;
  bool measuring_ = false;
};

}  // namespace tw
