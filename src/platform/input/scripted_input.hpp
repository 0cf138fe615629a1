#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input_backend.hpp"

namespace tw {

/// Replays a timed list of pointer and key events (format in docs/engine.md): each event is given at the first frame
/// whose real time has reached its "t", or at its "frame".
class ScriptedInput : public InputBackend {
 public:
  struct Step {
    std::optional<double> time;
    std::optional<std::uint64_t> frame;
    InputEvent event;
  };
  explicit ScriptedInput(std::vector<Step> steps) : steps_(std::move(steps)) {}

  /// Parses a script; null with `error` naming the file, the event's index and the key at fault.
  static std::unique_ptr<ScriptedInput> Parse(const std::string& text, const std::string& name, std::string& error);
  static std::unique_ptr<ScriptedInput> Load(const std::filesystem::path& file, std::string& error);

  void Poll(const World& world, std::vector<InputEvent>& out) override;
  bool Finished() const { return next_ >= steps_.size(); }

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

}  // namespace tw
