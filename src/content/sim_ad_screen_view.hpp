#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class Button;
class Node;
class Text;
class World;
struct SimAd;

/// Draws the simulated networks' full-screen ad while one is on screen: which network, format and unit it is, the
/// seconds left of its run, and a close button once it may be closed (a rewarded ad at any time, forfeiting the
/// reward before the end; the others once they have run). The close button is the player's close of the
/// networks' model. The view sits on its canvas's node, so it watches while the placeholder is hidden.
class SimAdScreenView : public Component {
 public:
  Handle<Node> screen;
  Handle<Text> title;
  Handle<Text> network;
  Handle<Text> unit;
  Handle<Text> countdown;
  Handle<Text> status;
  Handle<Button> close;

  std::string_view TypeName() const override { return "SimAdScreenView"; }
  // After the frame's callbacks and service ticks, so the frame draws the ad the networks have on screen now.
  void OnAfterFrame() override { Sync(); }
  void OnDestroy() override;

  /// Whether a player is there to close ads (a live pointer); without one, ads close by themselves.
  void SetPlayerCloses(bool player);

 private:
  void Sync();
  bool player_closes_ = false;
  std::uint64_t serial_ = 0;
  double shown_at_ = 0;
};

/// The placeholder's canvas sort order: above everything else, as a real ad covers the whole app.
inline constexpr int kSimAdScreenSortOrder = 1000;

/// The placeholder's title for a network's format label ("INTER", "REWARDED", "APPOPEN").
std::string SimAdTitle(const std::string& format);
/// The status line under the countdown.
std::string SimAdStatus(const SimAd& ad);
/// Whether the player may close the ad now.
bool SimAdMayClose(const SimAd& ad);

/// Builds the placeholder (hidden) on its own canvas that survives scene loads.
SimAdScreenView& PlaceSimAdScreen(World& world, bool player_closes);

}  // namespace tw
