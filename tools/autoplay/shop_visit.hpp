#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "auto_player.hpp"

namespace tw::autoplay {

/// The autoplayer's upgrade step: opens the shop from the HUD, looks at every ladder's tab, buys the cheapest next
/// level the money covers (or, when none is affordable, the cheapest one offered free for a rewarded ad) and
/// leaves. A visit that finds nothing to buy leaves too; the gift popup that follows is the autoplayer's to close.
class ShopVisit {
 public:
  bool operator()(const SceneView& view, Finger& finger);

 private:
  enum class Stage { Open, Browse, Buy, Leave };
  struct Offer {
    std::optional<double> cost;  // empty when the ladder is complete
    bool affordable = false;
    bool free_for_ad = false;
  };

  void Read(const SceneView& view, Offer& offer) const;
  std::optional<std::size_t> Choice(bool& with_money) const;
  bool Press(const SceneView& view, Finger& finger, const std::string& name, double seconds);
  void Reset();

  Stage stage_ = Stage::Open;
  std::array<Offer, 4> offers_{};
  std::size_t tab_ = 0;
  bool tab_pressed_ = false;
  bool with_money_ = true;
  int wait_frames_ = 0;
  int attempts_ = 0;
};

}  // namespace tw::autoplay
