#pragma once

#include <vector>

#include "platform/input/input_event.hpp"

namespace tw {

class World;

/// A source of input: the SDL event queue, a replayed script, or nothing.
class InputBackend {
 public:
  virtual ~InputBackend() = default;
  /// Appends the changes that happened since the last call, oldest first.
  virtual void Poll(const World& world, std::vector<InputEvent>& out) = 0;
};

class NoInput : public InputBackend {
 public:
  void Poll(const World&, std::vector<InputEvent>&) override {}
};

}  // namespace tw
