#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/input_event.hpp"

namespace tw::autoplay {

/// Keeps the events a player gave with their frames and writes them as an input script (the form --input-script
/// replays), so that a run played once can be replayed exactly on the same seed.
class ScriptRecorder {
 public:
  void Add(std::uint64_t frame, const InputEvent& event) { steps_.push_back({frame, event}); }
  /// False with `error` naming the file when it cannot be written.
  bool Write(const std::string& file, std::string& error) const;

 private:
  struct Step {
    std::uint64_t frame;
    InputEvent event;
  };
  std::vector<Step> steps_;
};

}  // namespace tw::autoplay
