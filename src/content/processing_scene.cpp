/*
 * Builds the fish processing scene from a settings file and the authored game data: camera and
 * room, knife, cooking set, squid ink, and a canvas with the cooking bar, counters, done button
 * and hint. The scene manager is created first, and the helpers pass their results along in one
 * Built struct, linking each new part to the manager or to parts made earlier. That makes the call
 * order matter, above all for the bar, which needs the cooking set and the canvas, and the
 * counters, which need the bar. If the settings cannot be loaded, nothing is placed and the world
 * is asked to quit.
 */
#include "content/processing_scene.hpp"

#include <algorithm>
#include <string>

#include "content/game_state_content.hpp"
#include "content/processing_settings.hpp"
#include "content/processing_templates.hpp"
#include "content/scenes.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/paint/paint_brush.hpp"
#include "platform/paint/paintable_sprite.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/particle_emitter.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "processing/cutting_and_burn.hpp"
#include "processing/display_mouse_speed.hpp"
#include "processing/display_stats.hpp"
#include "processing/done_scaling_button.hpp"
#include "processing/knife_manager.hpp"
#include "processing/mouse_speed.hpp"
#include "processing/scaling_scene_manager.hpp"
#include "processing/squid_ink_ctrl.hpp"
#include "processing/ui_burn_manager.hpp"
#include "state/authored_data.hpp"
#include "state/fish_item.hpp"
#include "ui/kit/ui_kit.hpp"

namespace tw::content {

using namespace ui_kit;

namespace {

constexpr Vec2 kCameraAt{0.8f, 0};
// The height of the room's picture in world units at scale 1, used to fit it to the camera's view.
constexpr float kRoomHeightUnits = 19.2f;

// Carries the parts that later helpers need. The pointers start null and are dereferenced without
// a check, so a helper may run only after the one that fills its fields: manager, then cooking,
// then canvas, then bar.
struct Built {
  ScalingSceneManager* manager = nullptr;
  CuttingAndBurn* cooking = nullptr;
  UIBurnManager* bar = nullptr;
  Node* canvas = nullptr;
};

// The position is local: relative to the parent when one is given, otherwise a place in the world.
Node& Placed(World& world, const std::string& name, Vec2 position, Node* parent = nullptr) {
  Node* node = world.CreateNode(name, parent);
  node->SetLocalPosition(position);
  return *node;
}

SpriteRenderer& Picture(Node& node, const std::string& art, int order) {
  auto* sprite = node.AddComponent<SpriteRenderer>(Sprite::Load(art));
  sprite->order_in_layer = order;
  return *sprite;
}

// Pins the node to a single point of its parent, so it keeps its size when the parent's changes.
// The offset given to Element is kept and now counts from that point. The node must already have a
// RectTransform.
RectTransform& Anchored(Node& node, Vec2 anchor, Vec2 pivot) {
  auto* rect = node.GetComponent<RectTransform>();
  rect->anchor_min = rect->anchor_max = anchor;
  rect->pivot = pivot;
  return *rect;
}

/// A burst of `count` pictures that fly off at `speed` and fade while they change size.
ParticleEmitter& Burst(Node& node, const std::string& art, int count, float speed, float size, float end_size) {
  auto* burst = node.AddComponent<ParticleEmitter>();
  // The burst waits until whoever holds its handle plays it.
  burst->play_on_start = false;
  burst->duration = 0.1f;
  burst->burst_count = count;
  burst->start_lifetime = 0.8f;
  burst->start_speed = speed;
  burst->start_size = size;
  burst->end_size = end_size;
  burst->end_color = {1, 1, 1, 0};
  burst->sprite = Sprite::Load(art);
  burst->order_in_layer = kOrderSmoke;
  return *burst;
}

/// Smoke rising for a while from the pan.
ParticleEmitter& Smoke(Node& node, const std::string& art) {
  // Starts from a burst and overrides what differs. The 4 puffs at the start stay, and 6 a second
  // over 1.5 seconds add about 9 more, so one run gives roughly 13.
  ParticleEmitter& smoke = Burst(node, art, 4, 1.2f, 0.8f, 1.8f);
  smoke.duration = 1.5f;
  smoke.rate_over_time = 6;
  smoke.start_lifetime = 1.4f;
  smoke.direction_degrees = 90;
  smoke.spread_degrees = 30;
  // The pull points upwards, so the puffs gain speed as they rise.
  smoke.gravity = {0, 0.3f};
  smoke.start_color = {1, 1, 1, 0.8f};
  return smoke;
}

// The galley fills the view of the widest fish; smaller fish zoom in on the same room.
void PlaceRoom(World& world, float widest_cam_size) {
  Node& camera = Placed(world, "Main Camera", kCameraAt);
  camera.SetTag("MainCamera");
  camera.AddComponent<Camera2D>()->orthographic_size = widest_cam_size;
  Node& room = Placed(world, "Galley", kCameraAt);
  // Twice the orthographic size is the view's height, so the picture is scaled to match it: with
  // size 7 that is 14 / 19.2, or about 0.73.
  room.SetLocalScale(Vec2{1, 1} * (2 * widest_cam_size / kRoomHeightUnits));
  Picture(room, "processing/bg_processing.svg", kOrderBackground);
  Node& board = Placed(world, "CuttingBoard", {0.8f, 0.2f});
  Picture(board, "processing/cutting_board.svg", kOrderBoard);
}

void PlaceCookingSet(World& world, Built& b) {
  // The fish lies on the pan's sweet spot, left of its middle, and the burner sits under the pan.
  Node& set = Placed(world, "CuttingAndBurn", {1.6f, -0.3f});
  Node& pan = Placed(world, "Pan", {}, &set);
  Picture(pan, "processing/pan.svg", kOrderPan);
  Node& fire = Placed(world, "Fire", {-0.8f, -0.9f}, &set);
  // One order below the pan, so the flames show from behind it.
  Picture(fire, "processing/fire.svg", kOrderPan - 1);
  auto* animator = set.AddComponent<Animator>();
  animator->LoadController("cooking_set");
  b.cooking = set.AddComponent<CuttingAndBurn>();
  // In all three lists the order is raw, cooked, burnt; an index picks the stage, so the entries
  // must not be reordered.
  b.cooking->obj_meat_small = {"meat_small_raw", "meat_small", "meat_small_burnt"};
  b.cooking->obj_meat_med = {"meat_medium_raw", "meat_medium", "meat_medium_burnt"};
  b.cooking->obj_meat_large = {"meat_large_raw", "meat_large", "meat_large_burnt"};
  // These two stand in the world and not under the set, so they stay put when the set moves. Their
  // x of 0.8 is the spot 0.8 to the left of the set's origin at 1.6.
  Node& burn_place = Placed(world, "FishBurn", {0.8f, 0.5f});
  Node& meat_place = Placed(world, "FishMeat", {0.8f, 0.3f});
  // Enlarges whatever dish is put under this node.
  meat_place.SetLocalScale({2.5f, 2.5f});
  b.cooking->trs_fish = meat_place.GetHandle();
  Node& smoke = Placed(world, "SmokeActive", {0.8f, 0.5f});
  Smoke(smoke, "processing/smoke_puff.svg");
  smoke.SetActive(false);
  Node& dark = Placed(world, "SmokeMeat", {0.8f, 0.5f});
  Smoke(dark, "processing/smoke_puff_dark.svg");
  dark.SetActive(false);
  b.cooking->obj_smoke_active = smoke.GetHandle();
  b.cooking->obj_smoke_meat = dark.GetHandle();
  b.manager->anim_cutting_and_burn = Handle<Animator>(animator);
  b.manager->trs_fish_burn = burn_place.GetHandle();
  b.manager->cutting_and_burn = Handle<CuttingAndBurn>(b.cooking);
}

void PlaceInk(World& world, Built& b, const ProcessingSettings& s) {
  // The controller sits on the outer node, which stays active, while the ink and towel hang under
  // InkSet and are switched off together.
  Node& secret = Placed(world, "SquidInk", {});
  auto* ink_ctrl = secret.AddComponent<SquidInkCtrl>();
  Node& sets = Placed(world, "InkSet", {}, &secret);
  const auto squid = std::find_if(s.fish.begin(), s.fish.end(), [](const auto& f) { return f.slug == "squid"; });
  const SpriteRef board = Sprite::Load("fish/squid_board.svg");
  // Without a squid in the settings the ink simply lies on the manager's target position. With
  // one, it is shifted to where the squid's centre falls on the board drawing.
  Vec2 centre = b.manager->targetPosition;
  if (squid != s.fish.end()) centre += BoardPoint(board->native_size, squid->centreX, squid->centreY);
  Node& ink = Placed(world, "Ink", centre, &sets);
  auto* paint = ink.AddComponent<PaintableSprite>();
  paint->sprite = Sprite::Load("fish/squid_ink.svg");
  paint->resolution = s.inkResolution;
  paint->order_in_layer = kOrderInk;
  Node& towel = Placed(world, "Towel", {3, -3}, &sets);
  Node& picture = Placed(world, "TowelPicture", {}, &towel);
  // The scale is on the picture alone. InkTool is its sibling, so the brush radius is not affected
  // by the towel's size.
  picture.SetLocalScale({s.towelScale, s.towelScale});
  Picture(picture, "processing/towel.svg", kOrderTowel);
  Node& tool = Placed(world, "InkTool", {}, &towel);
  tool.AddComponent<PaintBrush>()->radius = s.brushRadius;
  // Kept outside InkSet, so the sparkle can still play once the ink and towel are hidden.
  Node& sparkle = Placed(world, "InkGone", centre);
  ParticleEmitter& burst = Burst(sparkle, "fishing/sparkle.svg", 18, 2.5f, 0.35f, 0.05f);
  ink_ctrl->obj_sceret = sets.GetHandle();
  ink_ctrl->obj_ink = ink.GetHandle();
  ink_ctrl->obj_tool = tool.GetHandle();
  ink_ctrl->ink_paint = Handle<PaintableSprite>(paint);
  ink_ctrl->obj_towel = picture.GetHandle();
  ink_ctrl->trs_towel = towel.GetHandle();
  ink_ctrl->par = Handle<ParticleEmitter>(&burst);
  sets.SetActive(false);
  b.manager->squid_ink_ctrl = Handle<SquidInkCtrl>(ink_ctrl);
}

// The text starts empty; the component that receives the handle fills it in.
Text& Label(World& world, Node& parent, const std::string& name, Vec2 offset, Vec2 size, float font, Color colour) {
  Text* text = AddText(Element(world, parent, name, offset, size), "", font, colour);
  text->bold = true;
  return *text;
}

void PlaceCounters(World& world, Built& b) {
  Node& panel = Element(world, *b.canvas, "TotalScales", {}, {460, 250});
  // Anchor and pivot are both the top-left corner and the offset is zero, so the panel sits flush
  // in the canvas's corner.
  RectTransform& rect = Anchored(panel, {0, 1}, {0, 1});
  panel.AddComponent<Image>()->color = WithAlpha(kAbyss, 0.7f);
  auto* stats = panel.AddComponent<DisplayStats>();
  stats->totalScalesText = Handle<Text>(&Label(world, panel, "Scales", {0, 70}, {420, 90}, 64, kGold));
  stats->numScaledFishText = Handle<Text>(&Label(world, panel, "Caught", {-100, -55}, {200, 80}, 44, kFoam));
  stats->numMeatText = Handle<Text>(&Label(world, panel, "Dishes", {100, -55}, {200, 80}, 44, kFoam));
  AddText(Element(world, panel, "CaughtLabel", {-100, -100}, {200, 40}), "caught", 28, kFoam);
  AddText(Element(world, panel, "DishesLabel", {100, -100}, {200, 40}), "dishes", 28, kFoam);
  // The bar's manager takes the panel's rect, so PlaceBar must have set b.bar before this.
  b.bar->rect_total_scales = Handle<RectTransform>(&rect);
}

void PlaceDoneButton(World& world, Built& b) {
  Node& done = Element(world, *b.canvas, "DoneButton", {-40, -60}, {280, 130});
  // Counted from the top-right corner, the offset of (-40, -60) brings the button 40 in from the
  // right and 60 down from the top.
  Anchored(done, {1, 1}, {1, 1});
  done.AddComponent<Image>(Sprite::Load("ui/btn_green.svg"));
  AddText(Element(world, done, "Label", {0, 5}, {240, 90}), "Done", 54, kFoam)->bold = true;
  auto* button = done.AddComponent<DoneScalingButton>();
  done.AddComponent<Button>()->on_click.Add(button, &DoneScalingButton::OnDoneButtonClick);
  b.manager->obj_done_button = done.GetHandle();
}

void PlaceBar(World& world, Built& b, const ProcessingSettings& s) {
  Node& bar = Element(world, *b.canvas, "BurnBar", {0, -500}, {1000, 420});
  // Pinned to the canvas's bottom edge by its middle, the bar reaches up to -500 + 210 = -290, so
  // it starts wholly below the screen until the manager moves it through rect_main_burn.
  RectTransform& bar_rect = Anchored(bar, {0.5f, 0}, {0.5f, 0.5f});
  Node& frame = Element(world, bar, "Frame", {0, -90}, {860, 120});
  frame.AddComponent<Image>(Sprite::Load("processing/cook_bar_frame.svg"));
  Node& window = Element(world, frame, "Window", {0, 0}, {800, 60});
  const char* zones[] = {"processing/cook_zone_raw.svg", "processing/cook_zone_ripe.svg",
                         "processing/cook_zone_burnt.svg"};
  // The widths add up to the window's 800. Starting from its left edge at -400 the zones are
  // centred at -264, 8 and 272, so ripe covers the stretch from 34% to 68% of the bar. Changing a
  // width shifts those borders.
  const float widths[] = {272, 272, 256};
  float left = -400;
  for (int i = 0; i < 3; ++i) {
    Node& zone = Element(world, window, "Zone", {left + widths[i] / 2, 0}, {widths[i], 60});
    zone.AddComponent<Image>(Sprite::Load(zones[i]))->raycast_target = false;
    left += widths[i];
  }
  Node& marker = Element(world, window, "Marker", {}, {48, 130});
  Anchored(marker, {0, 0.5f}, {0.5f, 0.5f});
  marker.AddComponent<Image>(Sprite::Load("processing/cook_marker.svg"))->raycast_target = false;
  auto* slider = window.AddComponent<Slider>();
  // The player cannot drag the marker; the slider is there to show progress, which the manager
  // drives.
  slider->interactable = false;
  slider->handle_rect = Handle<RectTransform>(marker.GetComponent<RectTransform>());
  Node& burn = Element(world, bar, "BurnButton", {0, 110}, {200, 208});
  burn.AddComponent<Image>(Sprite::Load("processing/btn_cook.svg"));
  auto* button = burn.AddComponent<Button>();

  auto* manager = bar.AddComponent<UIBurnManager>();
  // Saved for PlaceCounters, which runs later.
  b.bar = manager;
  button->on_click.Add(manager, &UIBurnManager::BurnBtn);
  manager->cutting_and_burn = Handle<CuttingAndBurn>(b.cooking);
  manager->rect_main_burn = Handle<RectTransform>(&bar_rect);
  manager->slider_burn_progress = Handle<Slider>(slider);
  manager->button_burn = Handle<Button>(button);
  manager->markerSpeed = s.markerSpeed;
  manager->hubScene = kHubSceneName;
  // The links run both ways between cooking set, bar and scene manager, and this is the first
  // point where all three exist.
  b.cooking->scalingSceneManager = Handle<ScalingSceneManager>(b.manager);
  b.manager->ui_burn_manager = Handle<UIBurnManager>(manager);

  Node& notice = Element(world, *b.canvas, "Notice", {0, 350}, {152, 139});
  auto* bg = notice.AddComponent<Image>(Sprite::Load("processing/noti_fail.svg"));
  Node& tick = Element(world, notice, "Tick", {}, {100, 100});
  // 76 is half the notice's width of 152, so the tick starts in the centre. Being anchored to the
  // left edge, it stays near that edge if the notice is widened to make room for the text.
  Anchored(tick, {0, 0.5f}, {0.5f, 0.5f}).anchor_offset = {76, 0};
  auto* tick_image = tick.AddComponent<Image>(Sprite::Load("processing/noti_cross.svg"));
  Node& text = Element(world, notice, "NoticeText", {60, 0}, {300, 100});
  Text* label = AddText(text, "", 56, kFoam);
  label->bold = true;
  manager->obj_noti = notice.GetHandle();
  manager->rect_noti = Handle<RectTransform>(notice.GetComponent<RectTransform>());
  manager->image_bg_noti = Handle<Image>(bg);
  // Entry 0 is failure and entry 1 success, here and in the tick's list, so one index picks a
  // matching pair. The images above start with the failure look.
  manager->spr_bg_noti = {Sprite::Load("processing/noti_fail.svg"), Sprite::Load("processing/noti_success.svg")};
  manager->image_tick_noti = Handle<Image>(tick_image);
  manager->spr_tick_noti = {Sprite::Load("processing/noti_cross.svg"), Sprite::Load("processing/noti_tick.svg")};
  manager->obj_text_noti = text.GetHandle();
  manager->text_noti = Handle<Text>(label);
}

void PlaceHint(World& world, Built& b) {
  Node& hint = Element(world, *b.canvas, "ProcessingHint", {0, -300}, {900, 120});
  // Hangs from the middle of the top edge, 300 below it.
  Anchored(hint, {0.5f, 1}, {0.5f, 1});
  hint.AddComponent<Image>()->color = WithAlpha(kInk, 0.75f);
  AddText(hint, "Drag the knife over the scales, tail to head", 44, kFoam);
  b.manager->obj_tut = hint.GetHandle();
}

void PlaceSpeedOverlay(World& world, Built& b) {
  Node& overlay = Element(world, *b.canvas, "MouseSpeedOverlay", {0, 300}, {1060, 120});
  Anchored(overlay, {0.5f, 0}, {0.5f, 0});
  auto* debug = overlay.AddComponent<DisplayMouseSpeed>();
  debug->speedText = Handle<Text>(AddText(overlay, "", 30, kFoam));
}

}  // namespace

bool PlaceProcessing(World& world, const std::filesystem::path& assets_dir) {
  ProcessingSettingsResult loaded = LoadProcessingSettings(assets_dir / "data" / "processing.json");
  if (!loaded.settings) {
    Log::Error("processing scene: " + loaded.error);
    world.RequestQuit();
    return false;
  }
  const ProcessingSettings& s = *loaded.settings;
  // One name stands for the whole set of templates, so ConfirmUI has to stay among those
  // registered. When the scene is placed again in the same world, the templates made from the
  // first settings are kept.
  if (!world.Templates().Has("ConfirmUI")) RegisterProcessingTemplates(world, s);
  const auto data = LoadedAuthoredData();

  Built b;
  Node& scene = Placed(world, "ScalingSceneManager", {});
  b.manager = scene.AddComponent<ScalingSceneManager>();
  // Missing or empty data leaves the manager's default fish as it was constructed.
  if (data && !data->fish.empty()) b.manager->defaultFish = data->fish.front();
  // The floor of 7 also serves when there is no data. Fish with camera sizes 6 and 9 give 9, so
  // the room is large enough for both.
  float widest = 7;
  if (data)
    for (const auto& fish : data->fish) widest = std::max(widest, fish->camSize);
  PlaceRoom(world, widest);
  scene.AddComponent<MouseSpeed>();

  // With the smallest room view, which reaches 7 units down, y -8 is below the visible edge. The
  // resting place inside the room is the separate KnifeRest node.
  Node& knives = Placed(world, "KnifeManager", {s.knifeRestX, -8});
  auto* knife_manager = knives.AddComponent<KnifeManager>();
  if (data && !data->knives.empty()) knife_manager->defaultKnife = data->knives.front().knife;
  knife_manager->scalingSceneManager = Handle<ScalingSceneManager>(b.manager);
  knife_manager->trs_knife_df = Placed(world, "KnifeRest", {s.knifeRestX, s.knifeRestY}).GetHandle();
  b.manager->knife_manager = Handle<KnifeManager>(knife_manager);

  // Fills b.cooking, which PlaceBar reads below.
  PlaceCookingSet(world, b);
  PlaceInk(world, b, s);
  Node& fx = Placed(world, "ScalesDone", b.manager->targetPosition);
  b.manager->par_fx = Handle<ParticleEmitter>(&Burst(fx, "fishing/sparkle.svg", 24, 3, 0.4f, 0.05f));

  // The canvas must exist before the interface helpers run, as they attach their elements to it.
  b.canvas = &CreateCanvas(world, "ProcessingCanvas", 2).GetNode();
  PlaceBar(world, b, s);
  PlaceCounters(world, b);
  PlaceDoneButton(world, b);
  PlaceHint(world, b);
  if (s.debugSpeeds) PlaceSpeedOverlay(world, b);
  return true;
}

}  // namespace tw::content
