#pragma once

#include <functional>
#include <vector>

namespace tw {

class World;

/// The pending answers of a simulated service: each is handed to the world's main-thread queue once its delay in
/// real time has passed, counted from the frame in which it was scheduled.
class SimSchedule {
 public:
  void After(double seconds, std::function<void()> fn);
  void Tick(World& world);
  bool Empty() const { return pending_.empty(); }

 private:
  struct Pending {
    double delay;
    double due = -1;  // set on the first tick
    std::function<void()> fn;
  };
  std::vector<Pending> pending_;
};

}  // namespace tw
