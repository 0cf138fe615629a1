#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tw {

class RenderSystem;

/// Screenshots to take after given frames (`--screenshot FILE@FRAME`): the run loop calls AfterFrame once per
/// frame, after the world's step and before presenting.
class ScreenshotSchedule {
 public:
  void Add(std::filesystem::path file, std::uint64_t frame) { shots_.push_back({std::move(file), frame}); }
  /// Writes every shot due at `frame`; returns how many failed (each one logged).
  int AfterFrame(RenderSystem& render, std::uint64_t frame);
  bool Empty() const { return shots_.empty(); }
  std::uint64_t LastFrame() const;

 private:
  struct Shot {
    std::filesystem::path file;
    std::uint64_t frame;
  };
  std::vector<Shot> shots_;
};

}  // namespace tw
