#include "auto_player.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "content/scenes.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/button.hpp"

namespace tw::autoplay {
namespace {

constexpr double kFps = 60;
// Where a thumb presses to walk the deck (beside the resting stick, which it then follows) and to steer the hook
// (on the resting stick's centre); both lie in the lower half, the stick's control area, and below the dishes'
// belt, which takes the presses on it while a customer waits at the counter.
constexpr Vec2 kWalkThumb{420, 260};
constexpr Vec2 kSteerThumb{180, 180};
// Past the stick's rim, so it is pushed all the way: full walking and hook speed.
constexpr float kStickReach = 160;
// Close enough to a zone's middle to stop walking, in screen pixels.
constexpr float kZoneSlack = 12;
// The knife breaks a scale hit faster than its ladder's speed: slow strokes keep every scale worth its value.
constexpr float kScrapeStep = 6;
// Strokes end this far beyond the row's last scale; scales closer in y than a row height share a row.
constexpr float kStrokeOverrun = 30;
// A stroke begins this far before the leftmost scale: the knife jumps to where the finger lands, and a jump that
// lands on a scale is a swipe too fast for any knife.
constexpr float kStrokeLeadIn = 70;
constexpr float kRowHeight = 6;
constexpr std::array<float, 4> kStrokeNudges = {0, 4, -4, 8};
// Scales that this many strokes in a row leave in place cannot be scraped: Done gives the fish up.
constexpr std::size_t kStrokesBeforeDone = 12;
// The finger rests where it landed before it strokes: the knife's speed meter holds the landing's jump as its
// peak for a fifth of a second, and a scale met while it does may break.
constexpr double kStrokePause = 0.3;
// A payment not doubled this long after the popup opened (no ad to watch) is claimed as it stands; until then x2
// is pressed again at this interval.
constexpr double kDoubleGiveUpSeconds = 20;
constexpr double kDoubleRetrySeconds = 2;
// An errand that changes nothing on the counters for this long is given up for the next one.
constexpr double kErrandPatienceSeconds = 120;

std::uint64_t Frames(double seconds) { return static_cast<std::uint64_t>(std::lround(seconds * kFps)); }

// A broken scale turns red and stays on the fish for good: no stroke takes it off.
bool Broken(const Node& scale) {
  const auto* sprite = scale.GetComponent<SpriteRenderer>();
  return sprite && sprite->color.g < 0.5f && sprite->color.b < 0.5f;
}

bool Pressable(const Node& node) {
  const auto* button = node.GetComponent<Button>();
  return button && button->IsInteractable();
}

}  // namespace

// Whole pixels, as a screen reports them: a recorded script then replays the very same events.
void Finger::Push(InputEvent::Type type, Vec2 at) {
  at = {std::round(at.x), std::round(at.y)};
  InputEvent e;
  e.type = type;
  e.position = at;
  pending_.push_back(e);
  position_ = at;
}

void Finger::Tap(Vec2 at) {
  Lift();
  Push(InputEvent::Type::PointerDown, at);
  held_ = true;
  anchor_ = at;
  tap_frames_left_ = 2;
}

void Finger::Drag(Vec2 anchor, Vec2 to) {
  if (held_ && Vec2::Distance(anchor, anchor_) > 1) Lift();
  if (!held_) {
    Push(InputEvent::Type::PointerDown, anchor);
    held_ = true;
    anchor_ = anchor;
  }
  if (Vec2::Distance(to, position_) > 0.5f) Push(InputEvent::Type::PointerMove, to);
}

void Finger::Lift() {
  if (!held_) return;
  Push(InputEvent::Type::PointerUp, position_);
  held_ = false;
  tap_frames_left_ = 0;
}

void Finger::Flush(std::vector<InputEvent>& out) {
  if (tap_frames_left_ > 0 && pending_.empty() && --tap_frames_left_ == 0) Lift();
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

void AutoPlayer::Poll(const World& world, std::vector<InputEvent>& out) {
  frame_ = world.GetTime().frame;
  if (!finger_.Busy() && frame_ >= resume_frame_) Decide(SceneView(world));
  std::vector<InputEvent> events;
  finger_.Flush(events);
  for (const InputEvent& e : events) {
    if (record_) record_(frame_, e);
    out.push_back(e);
  }
}

void AutoPlayer::TapAndWait(Vec2 at, double seconds) {
  finger_.Tap(at);
  Wait(seconds);
}

void AutoPlayer::Wait(double seconds) { resume_frame_ = frame_ + Frames(seconds); }

void AutoPlayer::Decide(const SceneView& view) {
  if (AdOnScreen(view) || ClaimOpen(view) || CloseAside(view)) return;
  if (const auto play = view.Tappable("PlayButton")) {
    TapAndWait(*play, 1);
    return;
  }
  if (view.SceneName() == content::kProcessingSceneName)
    Process(view);
  else if (view.SceneName() == content::kHubSceneName)
    Harbour(view);
}

// A full-screen ad covers everything: wait it out and close it once its time is up, so a reward is earned.
bool AutoPlayer::AdOnScreen(const SceneView& view) {
  const Node* ad = view.Shown("SimAdScreen");
  if (!ad) return false;
  finger_.Lift();
  const Node* close = SceneView::ShownUnder(*ad, "Close");
  const Node* countdown = SceneView::ShownUnder(*ad, "Countdown");
  const std::string left = countdown ? view.LabelOf("Countdown") : std::string();
  if (close && left == "0s")
    if (const auto at = view.Tappable(*close)) TapAndWait(*at, 0.5);
  return true;
}

// Popups that open by themselves (the rating prompt after a claim, the gift after a visit to the shop without a
// purchase, the ad-free offer) or by a stray tap are closed: their close button shows once they have faded in.
bool AutoPlayer::CloseAside(const SceneView& view) {
  for (const char* name : {"RatingMenu", "NotEnoughMoney", "NoAdsMenu", "CollectionPopup", "SettingsMenu", "MapMenu"}) {
    const Node* popup = view.Shown(name);
    if (!popup) continue;
    finger_.Lift();
    if (const Node* close = SceneView::ShownUnder(*popup, "CloseButton"))
      if (const auto at = view.Tappable(*close)) TapAndWait(*at, 1);
    return true;
  }
  return false;
}

// x2 shows a rewarded ad when one is loaded and does nothing until then: press it again now and then, and claim
// the payment as it stands only when no ad has come for a while.
bool AutoPlayer::ClaimOpen(const SceneView& view) {
  const Node* popup = view.Shown("ClaimMenu");
  if (!popup) {
    if (double_pressed_at_ && !claimed_plain_) ++doubled_claims_;
    double_pressed_at_.reset();
    claimed_plain_ = false;
    return false;
  }
  finger_.Lift();
  if (!double_pressed_at_) double_pressed_at_ = frame_;
  const bool give_up = frame_ - *double_pressed_at_ >= Frames(kDoubleGiveUpSeconds);
  if (const Node* button = SceneView::ShownUnder(*popup, give_up ? "ClaimButton" : "DoubleButton"))
    if (const auto at = view.Tappable(*button)) {
      claimed_plain_ = give_up;
      TapAndWait(*at, kDoubleRetrySeconds);
    }
  return true;
}

void AutoPlayer::Harbour(const SceneView& view) {
  const auto hooks = view.TaggedOnScreen("PlayerHook");
  if (!hooks.empty()) {
    SteerHook(view, *hooks.front().first);
    return;
  }
  ChooseErrand(view);
  switch (errand_) {
    case Errand::Fish:
    case Errand::Process:
      if (!WalkTo(view, errand_ == Errand::Fish ? "Fishing Trigger" : "Scaling Trigger")) return;
      if (const Node* action = view.Shown("InteractionButton"); action && Pressable(*action))
        if (const auto at = view.Tappable(*action)) TapAndWait(*at, 1);
      return;
    case Errand::Serve:
      if (WalkTo(view, "Feeding Trigger")) Serve(view);
      return;
    case Errand::Shop:
      finger_.Lift();
      if (!upgrade_ || !upgrade_(view, finger_)) {
        errand_ = Errand::Fish;
        errand_since_ = frame_;
      }
      return;
  }
}

void AutoPlayer::SteerHook(const SceneView& view, const Node& hook) {
  const auto at = view.OnScreen(hook);
  if (!at) return;
  Vec2 heading{0, -1};
  float nearest = std::numeric_limits<float>::max();
  for (const auto& [fish, where] : view.TaggedOnScreen("Fish")) {
    if (fish->Name() == "Tail") continue;
    const float d = Vec2::Distance(where, *at);
    if (d < nearest && d > 1) {
      nearest = d;
      heading = (where - *at).Normalized();
    }
  }
  finger_.Drag(kSteerThumb, kSteerThumb + heading * kStickReach);
}

// Fish until the bag is full, process until nothing is left to process or the dishes are full, serve until no
// dish is left, then shop; with a batch, each errand ends once it has that many fish or dishes to hand on. Counters
// that stay as they are for too long mean the errand cannot be done now.
void AutoPlayer::ChooseErrand(const SceneView& view) {
  const auto fish = SceneView::Fraction(view.LabelOf("FishCounter"));
  const auto dishes = SceneView::Fraction(view.LabelOf("DishCounter"));
  if (!fish || !dishes) return;
  dish_room_ = dishes->second;
  const bool stale = frame_ - errand_since_ > Frames(kErrandPatienceSeconds);
  Errand next = errand_;
  const bool dishes_to_serve = batch_ > 0 && dishes->first >= batch_;
  switch (errand_) {
    case Errand::Fish:
      if (dishes_to_serve)
        next = Errand::Serve;
      else if (fish->first >= fish->second || (batch_ > 0 && fish->first >= batch_) || (stale && fish->first > 0))
        next = Errand::Process;
      break;
    case Errand::Process:
      if (fish->first == 0 || dishes->first >= dishes->second || dishes_to_serve || stale)
        next = dishes->first > 0 ? Errand::Serve : Errand::Fish;
      break;
    case Errand::Serve:
      if (dishes->first == 0 || stale) next = Errand::Shop;
      break;
    case Errand::Shop: break;
  }
  if (next != errand_) {
    finger_.Lift();
    errand_ = next;
    errand_since_ = frame_;
  }
}

// True once the player stands in the zone's middle; until then the thumb holds the stick towards it.
bool AutoPlayer::WalkTo(const SceneView& view, const char* zone_name) {
  const Node* player = view.Shown("Player");
  const Node* zone = view.Shown(zone_name);
  if (!player || !zone) return false;
  const auto from = view.Projected(*player);
  const auto to = view.Projected(*zone);
  if (!from || !to) return false;
  const float dx = to->x - from->x;
  if (std::fabs(dx) <= kZoneSlack) {
    finger_.Lift();
    return true;
  }
  finger_.Drag(kWalkThumb, kWalkThumb + Vec2{dx > 0 ? kStickReach : -kStickReach, 0});
  return false;
}

// The belt slides in at the counter while a customer waits: the first dish on it is the one to give. Dishes
// past the belt's end move up into the places served ones leave; one still off the screen once the belt is in
// place (all places taken by dishes it cannot reach) ends serving until the harbour is entered again.
void AutoPlayer::Serve(const SceneView& view) {
  const Node* strip = view.Shown("Strip");
  if (!strip) return;
  bool out_of_reach = false;
  for (const auto& item : strip->Children()) {
    if (!item->IsLive() || !Pressable(*item)) continue;
    if (const auto at = view.Tappable(*item)) {
      TapAndWait(*at, 1.5);
      return;
    }
    out_of_reach = true;
  }
  const auto belt = strip->Parent() ? view.RectOf(*strip->Parent()) : std::nullopt;
  if (out_of_reach && belt && belt->max.x <= view.ScreenSize().x) {
    errand_ = Errand::Shop;
    errand_since_ = frame_;
  }
}

void AutoPlayer::Process(const SceneView& view) {
  if (view.Shown("NoticeText")) {
    if (!notice_seen_ && view.LabelOf("NoticeText") == "Failed!") ++failed_dishes_;
    notice_seen_ = true;
  } else {
    notice_seen_ = false;
  }
  // The panel after a dish: the next fish while one is left and the dishes have room, else back to the boat.
  const Node* next = view.Shown("NextFish");
  const Node* back = view.Shown("ReturnToBoat");
  if (next || back) {
    finger_.Lift();
    const int caught = std::atoi(view.LabelOf("Caught").c_str());
    const int dishes = std::atoi(view.LabelOf("Dishes").c_str());
    const Node* choice = next && caught > 0 && dishes < dish_room_ ? next : back;
    if (choice)
      if (const auto at = view.Tappable(*choice)) TapAndWait(*at, 1);
    return;
  }
  if (StopMarker(view)) return;
  Scrape(view);
}

// The marker runs to and fro along the bar: press the burn button while it crosses the middle of the ripe zone.
bool AutoPlayer::StopMarker(const SceneView& view) {
  // The bar waits parked below the screen until the scales are done.
  const Node* bar = view.Shown("BurnBar");
  if (!bar || !view.Tappable(*bar)) return false;
  finger_.Lift();
  const Node* burn = SceneView::ShownUnder(*bar, "BurnButton");
  const Node* marker = SceneView::ShownUnder(*bar, "Marker");
  const Node* window = marker ? marker->Parent() : nullptr;
  if (!burn || !marker || !window || !Pressable(*burn)) return true;
  std::vector<const Node*> zones;
  for (const auto& child : window->Children())
    if (child->IsLive() && child->Name() == "Zone") zones.push_back(child.get());
  if (zones.size() != 3) return true;
  const auto ripe = view.RectOf(*zones[1]);
  const auto at = view.Tappable(*marker);
  const auto press = view.Tappable(*burn);
  if (!ripe || !at || !press) return true;
  const float margin = (ripe->max.x - ripe->min.x) * 0.3f;
  if (at->x > ripe->min.x + margin && at->x < ripe->max.x - margin) TapAndWait(*press, 1);
  return true;
}

// Strokes run tail to head (left to right on the board) along a row of scales, at a slow, even speed: each starts
// before the leftmost scale left and ends past the last one of its row. Red (broken) scales are no longer there
// to scrape. A row that does not give way to a stroke
// is struck a little higher or lower the next time. Done (which ends the fish without a dish) only when none gives way.
void AutoPlayer::Scrape(const SceneView& view) {
  // Scales knocked off fly away across the board: only those lying still since the last look are on the fish.
  std::vector<Vec2> seen, scales;
  for (const Node* scale : view.AllShown("Scale"))
    if (const auto at = view.OnScreen(*scale); at && !Broken(*scale)) seen.push_back(*at);
  for (const Vec2& p : seen)
    if (std::any_of(seen_scales_.begin(), seen_scales_.end(), [p](Vec2 q) { return Vec2::Distance(p, q) < 0.5f; }))
      scales.push_back(p);
  seen_scales_ = std::move(seen);
  if (finger_.Held() && finger_.Position().x < stroke_end_x_) {
    finger_.Drag(finger_.Anchor(), finger_.Position() + Vec2{kScrapeStep, 0});
    return;
  }
  finger_.Lift();
  // The last scale gone, the cooking bar comes up by itself.
  if (scales.empty()) return;
  if (stroke_misses_ >= kStrokesBeforeDone) {
    if (const Node* done = view.Shown("DoneButton"); done && Pressable(*done))
      if (const auto at = view.Tappable(*done)) TapAndWait(*at, 1);
    return;
  }
  Vec2 first = scales.front();
  for (const Vec2& p : scales)
    if (p.x < first.x) first = p;
  stroke_misses_ = scales.size() == last_scale_count_ ? stroke_misses_ + 1 : 0;
  last_scale_count_ = scales.size();
  const float y = first.y + kStrokeNudges[stroke_misses_ % kStrokeNudges.size()];
  stroke_end_x_ = first.x;
  for (const Vec2& p : scales)
    if (std::fabs(p.y - first.y) < kRowHeight) stroke_end_x_ = std::max(stroke_end_x_, p.x);
  stroke_end_x_ += kStrokeOverrun;
  const Vec2 landing{std::max(0.0f, first.x - kStrokeLeadIn), y};
  finger_.Drag(landing, landing);
  Wait(kStrokePause);
}

}  // namespace tw::autoplay
