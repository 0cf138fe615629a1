#pragma once

#include <algorithm>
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
/// and a guard against a group that contains itself: an inner call of the same operation for a group already
/// being measured or played answers -1 or plays nothing instead of recursing without end. Other groups of the
/// handler stay open to inner calls, so groups of groups nest.
template <class Group>
class GroupAnimationHandler : public AnimationHandler {
 public:
  bool LiveTestingEnabled = false;

  void OnStart() override {
    if (!lengths_) StoreLengths();
  }

  float getAnimationLength(const std::string& animationGroupName) override {
    if (IsBusy(measuring_, animationGroupName)) return -1;
    // While the table is being filled, an entry naming a group of this handler must not read the half-built
    // table (it would warn about a group listed later): that group is measured from its entries.
    if (LiveTestingEnabled || building_) return MeasureNow(animationGroupName);
    if (!lengths_) StoreLengths();
    if (lengths_->empty()) return -1;
    for (auto& [n, len] : *lengths_)
      if (n == animationGroupName) return len;
    if (animationGroupName.empty()) return -1;
    return Unknown(animationGroupName);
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

  /// Marks one group busy with one operation for a scope; an entry that fails must not leave it busy for good.
  class Busy {
   public:
    Busy(std::vector<std::string>& busy, const std::string& group) : busy_(busy) { busy_.push_back(group); }
    ~Busy() { busy_.pop_back(); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    std::vector<std::string>& busy_;
  };

  static bool IsBusy(const std::vector<std::string>& busy, const std::string& group) {
    return std::find(busy.begin(), busy.end(), group) != busy.end();
  }

  void StoreLengths() {
    building_ = true;
    struct Built {
      bool& flag;
      ~Built() { flag = false; }
    } built{building_};
    lengths_.emplace();
    for (auto& g : Groups()) {
      Busy busy(measuring_, g.AnimationGroupName);
      lengths_->emplace_back(g.AnimationGroupName, g.getAnimationLength());
    }
  }

  /// The groups being played (or stopped) right now, outermost first.
  std::vector<std::string> playing_;

 private:
  float MeasureNow(const std::string& name) {
    Group* g = FindGroup(name);
    if (!g) return name.empty() && !LiveTestingEnabled ? -1 : Unknown(name);
    Busy busy(measuring_, name);
    return g->getAnimationLength();
  }

  float Unknown(const std::string& name) {
    Log::Warning("[EntityAnimationHandler] Animation \"" + name + "\" does not exist in " + GetNode().Name() +
                 KindSuffix());
    return -1;
  }

  std::optional<std::vector<std::pair<std::string, float>>> lengths_;
  std::vector<std::string> measuring_;
  bool building_ = false;
};

}  // namespace tw
