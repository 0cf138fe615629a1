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
  /// Once the run is over: logs every shot whose frame never came (past the frame limit, an early quit, frame 0)
  /// and returns how many, so a run that promised a file and wrote none fails instead of passing silently.
  int ReportMissed(std::uint64_t last_frame) const;
  bool Empty() const { return shots_.empty(); }
  /// True when a shot is to be taken after `frame`.
  bool Due(std::uint64_t frame) const;
  std::uint64_t LastFrame() const;

 private:
  struct Shot {
    std::filesystem::path file;
    std::uint64_t frame;
    bool taken = false;
  };
  std::vector<Shot> shots_;
};

}  // namespace tw
