/*
 * Builds the hub scene in code: PlaceHub reads and checks the data files, then calls one placing
 * function per part of the scene. Templates are registered first, because later parts refer to
 * them by name. PlaceBoat and PlaceControls return small structs of pointers, which the following
 * steps use to wire components to one another. The camera, its bounds and the boat are joined by
 * tag strings instead, so a tag has to be spelled alike in PlaceBackground, PlaceBoat and
 * PlaceManagers.
 */
#include "content/hub_scene.hpp"

#include <string>

#include "animation/animation_stack_loader.hpp"
#include "animation/entity_animation_handler.hpp"
#include "animation/player_animation_state_master.hpp"
#include "content/game_state_content.hpp"
#include "content/hub_action_icon.hpp"
#include "content/hub_pixel_canvas.hpp"
#include "content/menus_screens.hpp"
#include "content/scenes.hpp"
#include "content/sea_content.hpp"
#include "fishing/background_map_move.hpp"
#include "fishing/camera_manager.hpp"
#include "fishing/control_button.hpp"
#include "fishing/fishing_sound_clips.hpp"
#include "fishing/game_manager.hpp"
#include "fishing/hook_launcher.hpp"
#include "fishing/interations_handler.hpp"
#include "fishing/item_ui_tray.hpp"
#include "fishing/joystick.hpp"
#include "fishing/move_joystick_ui.hpp"
#include "fishing/player_movement.hpp"
#include "fishing/rod_launcher.hpp"
#include "fishing/tutorial_menu.hpp"
#include "platform/anim/animator.hpp"
#include "platform/camera/camera_brain.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/body2d.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/light2d.hpp"
#include "platform/render/particle_emitter.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/kit/ui_kit.hpp"
#include "ui/ui_manager.hpp"

namespace tw::content {

namespace {

using ui_kit::Anchored;
using ui_kit::Pin;
using ui_kit::Span;

// Art is drawn at 100 pixels per world unit. Pivots are the art guide's, turned to be measured from the bottom.
constexpr Vec2 kBottomCentre{0.5f, 0};
// Works out at y 0.037, just above the image's bottom edge. PlaceBoat uses it to work out how far
// to raise the player's body.
constexpr Vec2 kFeet{0.5f, 1 - 0.963f};
constexpr Vec2 kPinTip{0.5f, 1 - 0.987f};
constexpr Vec2 kArrowTip{0.5f, 1 - 0.975f};
constexpr Vec2 kFingertip{0.386f, 1 - 0.0333f};
// The pixel (40, 286) of a 320-pixel square, or (0.125, 0.106) from the lower left. The "RodTip"
// offset is measured from this same pixel, so the two change together.
constexpr Vec2 kRodButt{40.0f / 320, 1 - 286.0f / 320};

// The world's layout, in units, from the art: the boat's water line lies on y 0.
constexpr float kHorizon = 2;
constexpr float kBoatY = -0.9f;  // its bottom: the water line y=470 of 560 sits at 0
// 560 - 306 = 254 pixels, hence 2.54 units; with the boat's bottom at -0.9 the deck lies at world
// y 1.64.
constexpr float kDeck = 2.54f;   // the deck line y=306, above the boat's bottom
constexpr Vec2 kRodMount{-6.08f, 3.28f};
constexpr float kZoneHeight = 2.2f;
constexpr float kIndicatorY = 5.9f;  // above the player's head, over the boat's bottom
// Sets the spacing of the layer copies; it does not scale the art.
constexpr float kLayerWidth = 21.6f;

// One row of kZones. `x` is the zone's centre measured from the boat's centre line, so the feeding
// zone, 4.1 with width 2, runs from 3.1 to 5.1. PlaceBoat makes one trigger and one indicator per
// row, in row order.
struct ZonePlace {
  std::string_view name;
  float x;
  float width;
  const char* indicator;
};
// The processing station is at x 330-480 of the boat and the feeding counter at x 1030-1230; fishing is at the
// stern, by the rod. The feeding zone overlaps neither of the other two.
constexpr ZonePlace kZones[] = {
    {InterationsHandler::kFishingTrigger, -5.1f, 1.0f, "fishing/zone_fishing.svg"},
    {InterationsHandler::kScalingTrigger, -3.15f, 1.5f, "fishing/zone_processing.svg"},
    {InterationsHandler::kFeedingTrigger, 4.1f, 2.0f, "fishing/zone_feeding.svg"},
};

// Sorting: the far layers behind the boat, the near sea in front of its hull, the hints above everything.
enum Order { kSky = -10, kSeaFar, kHarbour, kUnderwater, kPier, kBoat = 0, kPlayer, kIndicator, kSeaNear = 5, kHint };

// The pivot is the point of the image that lands on the node's position, as a fraction from the
// lower left. `order` takes a value of Order, where a larger one is drawn in front: kBoat 0,
// kPlayer 1, kIndicator 2.
SpriteRenderer& Picture(Node& node, const std::string& art, Vec2 pivot, int order) {
  auto* sprite = node.AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::Load(art, pivot, 100);
  sprite->order_in_layer = order;
  return *sprite;
}

// The position is local to `parent`, or a world position without one. The player at y 2.54 under a
// boat at y -0.9 therefore stands at world y 1.64.
Node& Placed(World& world, const std::string& name, Vec2 position, Node* parent = nullptr) {
  Node* node = world.CreateNode(name, parent);
  node->SetLocalPosition(position);
  return *node;
}

// Any name but "Linear" gives EaseInOut; the settings check has already refused names other than
// these two.
CameraBlendStyle BlendStyle(const std::string& name) {
  return name == "Linear" ? CameraBlendStyle::Linear : CameraBlendStyle::EaseInOut;
}

// Filled by position in RegisterTemplates, so the order of the fields matters there.
struct BurstLook {
  int count;
  float lifetime;
  float speed;
  float size;
  float end_size;
  Color color;
  const char* art;
  ParticleEmitter::EndAction end;
};

// Sets up a single puff of particles, emitted as one burst instead of a steady stream.
void Burst(Node& node, const BurstLook& look) {
  auto* burst = node.AddComponent<ParticleEmitter>();
  // A spawned burst stays still until something plays it.
  burst->play_on_start = false;
  burst->duration = 0.1f;
  burst->burst_count = look.count;
  burst->start_lifetime = look.lifetime;
  burst->start_speed = look.speed;
  burst->start_size = look.size;
  burst->end_size = look.end_size;
  burst->start_color = look.color;
  // Keeps the hue and lowers just the alpha, so the particles fade out instead of changing colour.
  burst->end_color = {look.color.r, look.color.g, look.color.b, 0};
  burst->sprite = Sprite::Load(look.art);
  burst->end_action = look.end;
  burst->order_in_layer = kHint;
}

// Registers builders that run later, once per spawned node. Their names are repeated as plain
// strings in PlaceManagers and PlaceControls, so a renamed template must be renamed there too.
void RegisterTemplates(World& world) {
  // The blood burst is free for the pool again once it has played out; a catch burst goes when it ends.
  world.Templates().Register("BloodBurst", [](Node& node) {
    Burst(node, {14,
                 0.6f,
                 1.6f,
                 0.25f,
                 0.1f,
                 {0.85f, 0.26f, 0.29f, 1},
                 "fishing/blood.svg",
                 ParticleEmitter::EndAction::Disable});
  });
  world.Templates().Register("CatchBurst", [](Node& node) {
    Burst(node,
          {12, 0.8f, 2.2f, 0.35f, 0.05f, Color::White(), "fishing/sparkle.svg", ParticleEmitter::EndAction::Destroy});
  });
  world.Templates().Register("ItemUITray", [](Node& node) {
    // Taken from the node at spawn time, so the builder holds no reference to the `world`
    // parameter.
    World& w = node.GetWorld();
    ui_kit::Place(*node.AddComponent<RectTransform>(), Pin({0, 0.5f}, {}, {170, 170}));
    auto* card = node.AddComponent<Image>();
    card->color = {0.96f, 0.98f, 1, 0.9f};
    auto* item = node.AddComponent<ItemUITray>();
    // Bound to the ItemUITray of this very card, so a click reports the card that was pressed.
    node.AddComponent<Button>()->on_click.Add(item, &ItemUITray::ClickMe);
    auto* meat_image =
        Anchored(w, node, "Meat", Pin({0.5f, 0.58f}, {0.5f, 0.5f}, {}, {120, 100})).AddComponent<Image>();
    // The picture lies over the card; it takes no presses itself and leaves them to the card's
    // button.
    meat_image->raycast_target = false;
    item->image_meat = Handle<Image>(meat_image);
    // Ordered from small to large; the item picks from this list, so the order is part of its
    // meaning.
    item->spr_meat = {Sprite::Load("fish/meat_small.svg"), Sprite::Load("fish/meat_medium.svg"),
                      Sprite::Load("fish/meat_large.svg")};
    auto* text = Anchored(w, node, "Count", Pin({0.5f, 0}, {0, 6}, {160, 48})).AddComponent<Text>();
    text->font_size = 36;
    text->bold = true;
    text->color = {0.17f, 0.23f, 0.29f, 1};
    item->txt_count = Handle<Text>(text);
  });
}

// Places the camera, its bounds and the scenery from back to front. None of these nodes is
// returned: the camera rig finds the camera and the bounds by their tags.
void PlaceBackground(World& world, const HubSettings& s) {
  auto* camera_node = world.CreateNode("Main Camera");
  camera_node->SetTag(std::string(CameraManager::MAIN_CAMERA_TAG));
  auto* camera = camera_node->AddComponent<Camera2D>();
  // PlaceManagers gives this same zoom to the virtual camera's lens and to CameraManager, so the
  // view starts out in agreement with the rig.
  camera->orthographic_size = s.defaultCameraZoom;
  camera->background = {0.36f, 0.72f, 0.92f, 1};
  camera_node->AddComponent<CameraBrain>();

  // The settings give four edges, while the collider wants a centre and a size. Edges at -8 and 12
  // give centre 2 and width 20.
  const Vec2 bounds_centre{(s.boundsLeft + s.boundsRight) / 2, (s.boundsBottom + s.boundsTop) / 2};
  Node& bounds = Placed(world, "CameraBounds", bounds_centre);
  bounds.SetTag("CameraBounds");
  auto* box = bounds.AddComponent<BoxCollider2D>();
  box->SetSize({s.boundsRight - s.boundsLeft, s.boundsTop - s.boundsBottom});
  // Only its shape is read: it takes no part in the simulation.
  box->SetEnabled(false);

  // Every layer is one bounds wide; a copy on each side fills a window wider than the phone's. The copies overlap
  // by a hair so that their soft edges leave no seam.
  const auto layer = [&world](const std::string& name, Vec2 at, const std::string& art, Vec2 pivot, int order,
                              Node* parent) {
    // 21.6 - 0.04 = 21.56, so the copies stand at -21.56, 0 and 21.56 from `at.x` and overlap by
    // 0.04 where they meet.
    constexpr float kStep = kLayerWidth - 0.04f;
    for (int i = -1; i <= 1; ++i)
      Picture(Placed(world, name, {at.x + kStep * static_cast<float>(i), at.y}, parent), art, pivot, order);
  };
  // The pivot is the image's centre, so the sky is centred at y 8.4.
  layer("Sky", {0, kHorizon + 6.4f}, "hub/sky.svg", {0.5f, 0.5f}, kSky, nullptr);
  // The far sea's water line (y=120 of 300) meets the horizon.
  layer("SeaFar", {0, kHorizon - 0.3f}, "hub/sea_far.svg", {0.5f, 0.5f}, kSeaFar, nullptr);
  // With a bottom pivot the harbour stands right on the horizon line.
  layer("Harbour", {0, kHorizon}, "hub/harbour.svg", kBottomCentre, kHarbour, nullptr);
  Picture(Placed(world, "Pier", {8.6f, -0.3f}), "hub/pier.svg", kBottomCentre, kPier);
  layer("SeaNear", {0, -1.5f}, "hub/sea_near.svg", {0.5f, 0.5f}, kSeaNear, nullptr);
  // The deep water slides with the hook, its copies with it.
  Node& deep = Placed(world, "UnderwaterMap", {0, -22.3f});
  deep.AddComponent<BackgroundMapMove>();
  // Local to the deep node, so the middle copy sits on it and moving that one node carries the
  // three copies along.
  layer("Underwater", {0, 0}, "hub/underwater.svg", {0.5f, 0.5f}, kUnderwater, &deep);
}

// What PlaceBoat hands to the later steps. The raw pointers serve the wiring while the scene is
// being built; components that keep a reference are given a Handle. `zones` and `indicators`
// follow the row order of kZones.
struct Boat {
  Node* boat = nullptr;
  PlayerMovement* walker = nullptr;
  InterationsHandler* zones_watcher = nullptr;
  HookLauncher* launcher = nullptr;
  std::vector<Handle<Node>> zones;
  std::vector<Handle<Node>> indicators;
};

// The hook drops from under the stern into the water; the line leaves from the rod's tip (x=300, y=20 of 320).
void PlaceLauncherPoints(World& world, HookLauncher& launcher, Node& rod) {
  // The launcher sits at (-6.68, 5.78) on the boat, so this offset leads to (-7.28, -0.4) there,
  // which is world y -1.3: below the water line at 0.
  launcher.firingPoint = Placed(world, "FiringPoint", {-0.6f, -6.18f}, &launcher.GetNode()).GetHandle();
  // Gives (2.6, 2.66) from the rod's butt: the tip's pixel less the butt's, with y turned upward,
  // at 100 pixels per unit. As a child of the rod the point follows its turns.
  launcher.rodPoint = Placed(world, "RodTip", {(300.0f - 40) / 100, (286.0f - 20) / 100}, &rod).GetHandle();
  // Has no parent, so it does not ride on the boat or the launcher; the launcher reaches it
  // through the handle.
  Node& light = Placed(world, "HookLight", {});
  auto* glow = light.AddComponent<Light2D>();
  glow->radius = 2.5f;
  glow->order_in_layer = kHint;
  launcher.light_2d = light.GetHandle();
}

// Builds the boat and hangs its zones, rod, player and launcher on it as children, so their
// positions are relative to the boat and move with it. The rod has to exist before
// PlaceLauncherPoints, which puts the line's start on it. One reference stays open: the zone
// watcher's control button, which PlaceControls fills in.
Boat PlaceBoat(World& world, const HubSettings& s, const AnimationStackData& stack) {
  Boat b;
  b.boat = &Placed(world, "PlayerBoat", {0, kBoatY});
  b.boat->SetTag("PlayerBoat");
  Picture(*b.boat, "hub/boat.svg", kBottomCentre, kBoat);

  for (const ZonePlace& place : kZones) {
    // A collider is placed by its centre, so half the height is added: 2.54 + 1.1 = 3.64, and the
    // zone reaches from the deck up to 4.74.
    Node& zone = Placed(world, std::string(place.name), {place.x, kDeck + kZoneHeight / 2}, b.boat);
    auto* area = zone.AddComponent<BoxCollider2D>();
    area->SetSize({place.width, kZoneHeight});
    area->SetTrigger(true);
    Node& indicator = Placed(world, std::string(place.name) + " Indicator", {place.x, kIndicatorY}, b.boat);
    // The pivot is the pin's tip, so kIndicatorY is the height the pin points at, not its middle.
    Picture(indicator, place.indicator, kPinTip, kIndicator);
    b.zones.push_back(zone.GetHandle());
    b.indicators.push_back(indicator.GetHandle());
  }

  Node& rod_mount = Placed(world, "RodMount", kRodMount, b.boat);
  auto* rod_launcher = rod_mount.AddComponent<RodLauncher>();
  Node& rod = Placed(world, "Rod", {}, &rod_mount);
  Picture(rod, "gear/rod_bamboo.svg", kRodButt, kPlayer);
  // The launcher sits on the mount and swings or swaps the rod through this handle, so the rod is
  // a node of its own beneath it.
  rod_launcher->obj_rod = rod.GetHandle();
  rod_launcher->sprite_rod = "art/gear/rod_bamboo.svg";

  Node& player = Placed(world, "Player", {0, kDeck}, b.boat);
  auto* body = player.AddComponent<Body2D>();
  // A kinematic body is moved by code and not by gravity or forces, yet can still set off the zone
  // triggers.
  body->SetType(BodyType::Kinematic);
  auto* feet = player.AddComponent<BoxCollider2D>();
  feet->SetSize({0.6f, 2.6f});
  // Half the height, so the box's lower edge rests on the player's origin, which is the deck line.
  feet->SetOffset({0, 1.3f});
  b.walker = player.AddComponent<PlayerMovement>();
  b.walker->playerSpeed = s.playerSpeed;
  b.walker->walkIntervalSpeed = s.walkIntervalSpeed;
  b.walker->leftBound = s.leftBound;
  b.walker->rightBound = s.rightBound;
  b.walker->scalingScene = kProcessingSceneName;
  b.zones_watcher = player.AddComponent<InterationsHandler>();
  b.walker->interactionsHandler = Handle<InterationsHandler>(b.zones_watcher);
  // The poses come from the animator with a centre pivot: the body is raised so the idle pose's feet (y=308 of
  // its 320) stand on the deck.
  Node& pose = Placed(world, "PlayerBody", {0, (0.5f - kFeet.y) * 3.2f}, &player);
  // (0.5 - 0.037) * 3.2 comes to about 1.48 units above the player's origin; 3.2 is the 320-pixel
  // pose at 100 pixels per unit.
  Picture(pose, "hub/player_idle.svg", {0.5f, 0.5f}, kPlayer);
  pose.AddComponent<Animator>()->LoadController("player");
  auto* master = pose.AddComponent<PlayerAnimationStateMaster>();
  // The loader builds the handlers of the stack on the pose node; the lambda tells it which
  // component type to add for an entity handler.
  const std::string placed = AnimationStackLoader::Place(
      stack, pose, *master, [](Node& n) -> AnimationHandler* { return n.AddComponent<EntityAnimationHandler>(); },
      "player.json");
  // Unlike a file that fails to load, an error here is logged and the hub is still built.
  if (!placed.empty()) Log::Error("hub scene: " + placed);

  // Local to the boat: (-6.68, 5.78), up and to the left of the rod mount. The firing point's
  // offset is measured from here, so moving the launcher moves the place where the hook drops.
  Node& launcher = Placed(world, "HookLauncher", {kRodMount.x - 0.6f, kRodMount.y + 2.5f}, b.boat);
  b.launcher = launcher.AddComponent<HookLauncher>();
  b.launcher->playerTransform = player.GetHandle();
  PlaceLauncherPoints(world, *b.launcher, rod);
  b.walker->HookLauncher = Handle<HookLauncherPort>(b.launcher);
  b.zones_watcher->hookLauncher = Handle<HookLauncherPort>(b.launcher);
  // The indexes rely on the row order of kZones: fishing, processing, feeding. Reordering the
  // table would light the wrong pin.
  b.zones_watcher->fishingIndicator = b.indicators[0];
  b.zones_watcher->scalingIndicator = b.indicators[1];
  b.zones_watcher->feedingIndicator = b.indicators[2];
  Placed(world, "FishingSounds", {}, b.boat).AddComponent<FishingSoundClips>();
  return b;
}

// Runs after PlaceBoat, whose walker, launcher and zones the game manager needs.
void PlaceManagers(World& world, const HubSettings& s, const Boat& b) {
  auto* manager = world.CreateNode("GameManager")->AddComponent<GameManager>();
  manager->player_movement = Handle<PlayerMovement>(b.walker);
  manager->hook_launcher = Handle<HookLauncherPort>(b.launcher);
  // Passed in the row order of kZones.
  manager->obj_trigger = b.zones;
  // Names of templates from RegisterTemplates, not of nodes in the scene.
  manager->par_blood = "BloodBurst";
  manager->par_plus = "CatchBurst";
  manager->trs_bound_top = Placed(world, "SeaTop", {0, s.seaTop}).GetHandle();
  manager->trs_bound_bot = Placed(world, "SeaBottom", {0, s.seaBottom}).GetHandle();
  // The side markers matter for their x; they borrow the sea's top as their height.
  manager->trs_bound_left = Placed(world, "SeaLeft", {s.seaLeft, s.seaTop}).GetHandle();
  manager->trs_bound_right = Placed(world, "SeaRight", {s.seaRight, s.seaTop}).GetHandle();

  Node* rig = world.CreateNode("CameraManager");
  auto* virtual_camera = rig->AddComponent<VirtualCamera>();
  // This tag, the boat's and the one of the bounds are how the rig finds its camera, its target
  // and its limits, so no handles are passed between the placing functions.
  virtual_camera->camera_tag = std::string(CameraManager::MAIN_CAMERA_TAG);
  virtual_camera->default_target_tag = "PlayerBoat";
  virtual_camera->SetLensSize(s.defaultCameraZoom);
  rig->AddComponent<CameraConfiner>()->bounds_tag = "CameraBounds";
  auto* shake = rig->AddComponent<CameraShake>();
  shake->amplitude = s.shakeAmplitude;
  shake->frequency = s.shakeFrequency;
  shake->duration = s.shakeDuration;
  auto* camera = rig->AddComponent<CameraManager>();
  camera->defaultCameraZoom = s.defaultCameraZoom;
  camera->defaultBlendTime = s.defaultBlendTime;
  camera->defaultBlendStyle = BlendStyle(s.defaultBlendStyle);
  // Copied in file order; the settings check has made sure that the times rise and lie in 0..1.
  for (const HubCurveKey& key : s.zoomCurve) camera->curve.keys.push_back({key.time, key.value});
  camera->shake_cam = Handle<CameraShake>(shake);
}

// What the later steps need from PlaceControls; PlaceHub passes `hub_canvas` on to the tutorial,
// whose screen hints live there.
struct Controls {
  Joystick* joystick = nullptr;
  ControlButton* panel = nullptr;
  Node* hub_canvas = nullptr;
};

// Uses two canvases because their units differ: the joystick's counts screen pixels, while the
// hub's keeps its reference resolution for the button, the belt and the hints. The components are
// created first and joined at the end, once both sides exist.
Controls PlaceControls(World& world, const HubSettings& s, const Boat& b) {
  Controls c;
  Canvas& pixels = CreateCanvas(world, "JoystickCanvas", 1);
  pixels.GetNode().AddComponent<HubPixelCanvas>();
  Node& root = pixels.GetNode();
  // The control area covers the lower half of the screen; a press there brings the stick under the finger.
  Node& area = Anchored(world, root, "ControlArea", Span({0, 0}, {1, 0.5f}));
  auto* area_image = area.AddComponent<Image>();
  // Fully transparent, but still an image: it is there to catch presses, not to be seen.
  area_image->color = {0, 0, 0, 0};
  auto* floating = area.AddComponent<MoveJoystickUI>();
  const Vec2 rest{s.joystickRestX, s.joystickRestY};
  // An empty rectangle that marks the resting place. The movable frame starts at the same spot,
  // and MoveJoystickUI is given both.
  Node& normal = Anchored(world, root, "JoystickRest", Pin({0, 0}, rest, {280, 280}));
  Node& frame = Anchored(world, root, "Joystick", Pin({0, 0}, rest, {280, 280}));
  // The circle's pivot sits on its lower-left corner: the axis formula centres on it.
  Node& circle = Anchored(world, frame, "OutCircle", {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .pivot = {0, 0}});
  auto* circle_image = circle.AddComponent<Image>(Sprite::Load("ui/joystick_base.svg"));
  auto* knob_image =
      ui_kit::Element(world, circle, "Stick", {}, {130, 130}).AddComponent<Image>(Sprite::Load("ui/joystick_knob.svg"));
  // The knob lies over the circle and must not take the presses meant for what is beneath it.
  knob_image->raycast_target = false;
  c.joystick = circle.AddComponent<Joystick>();
  c.joystick->JoystickOutCircle = Handle<Image>(circle_image);
  c.joystick->Stick = Handle<Image>(knob_image);
  // It moves the frame and not the circle, so the circle and its stick travel along as children.
  floating->rectJoystick = Handle<RectTransform>(frame.GetComponent<RectTransform>());
  floating->rectNormal = Handle<RectTransform>(normal.GetComponent<RectTransform>());
  floating->imgCamControlArea = Handle<Image>(area_image);
  floating->joystick = Handle<Joystick>(c.joystick);

  Canvas& hub = CreateCanvas(world, "HubCanvas", 2);
  c.hub_canvas = &hub.GetNode();
  c.panel = world.CreateNode("ControlButton")->AddComponent<ControlButton>();
  Node& button = Anchored(world, *c.hub_canvas, "InteractionButton", Pin({1, 0}, {-60, 60}, {300, 312}));
  button.AddComponent<Image>(Sprite::Load("ui/btn_action_fish.svg"));
  button.AddComponent<Button>()->on_click.Add(c.panel, &ControlButton::InteractionButton);
  // Holds the two pictures for the button; the image itself starts with the fishing one.
  auto* icon = button.AddComponent<HubActionIcon>();
  icon->fishing = Sprite::Load("ui/btn_action_fish.svg");
  icon->processing = Sprite::Load("ui/btn_action_process.svg");

  // The belt waits just past a phone's right edge. A wider window would show it waiting there, so it is drawn only
  // within the phone's width of the canvas (its reference width), the whole canvas on a phone.
  Node& belt_view =
      Anchored(world, *c.hub_canvas, "BeltView", Span({0.5f, 0}, {0.5f, 1}, {hub.reference_resolution.x, 0}));
  // The view's anchors meet at the middle in x, so its width is the fixed reference width, while
  // in y they span the canvas. The mask then cuts off the part of the belt that lies outside.
  belt_view.AddComponent<RectMask>();
  Node& belt =
      Anchored(world, belt_view, "Belt",
               Pin({0.5f, 0.3f}, {0.5f, 0.5f}, {ControlButton::kBeltHiddenX, ControlButton::kBeltY}, {640, 220}));
  belt.AddComponent<Image>()->color = {0.94f, 0.82f, 0.6f, 0.92f};
  // 25 units in from the belt's left edge and 590 wide, which leaves 25 at the right end of the
  // 640.
  Node& strip = Anchored(world, belt, "Strip", Pin({0, 0.5f}, {25, 0}, {590, 180}));

  c.panel->playerMovement = Handle<PlayerMovement>(b.walker);
  c.panel->hookLauncher = Handle<HookLauncherPort>(b.launcher);
  c.panel->interactionButton = button.GetHandle();
  c.panel->joystick = Handle<Joystick>(c.joystick);
  c.panel->rect_belt = Handle<RectTransform>(belt.GetComponent<RectTransform>());
  c.panel->item_ui_tray = "ItemUITray";
  c.panel->trs_strip = strip.GetHandle();
  c.panel->item_spacing = 200;
  // Three cards at a spacing of 200 take 2 * 200 + 170 = 570 units, while a fourth would need 770.
  // The spacing, the strip's width and the card's size in the template have to be changed
  // together.
  c.panel->belt_places = 3;  // the strip is 590 wide and an item 170
  // Closes the link PlaceBoat left open, since the button did not exist at that point.
  b.zones_watcher->controlButton = Handle<ControlButton>(c.panel);
  return c;
}

// Creates one node per hint name and stores its handle in the matching field of the tutorial.
void PlaceTutorial(World& world, const HubSettings& s, Node& hub_canvas) {
  auto* tutorial = world.CreateNode("TutorialMenu")->AddComponent<TutorialMenu>();
  // Paired by index with HubHintNames, so both lists must keep the same order and length; a swap
  // would compile and show the wrong hint.
  Handle<Node>* fields[] = {&tutorial->obj_tut_move_player, &tutorial->obj_arrow_firing, &tutorial->obj_arrow_cooking,
                            &tutorial->obj_arrow_feeding,   &tutorial->obj_tut_action,   &tutorial->obj_tut_move_hook,
                            &tutorial->obj_tut_upgrade};
  for (size_t i = 0; i < HubHintNames().size(); ++i) {
    const std::string& name = HubHintNames()[i];
    // Dereferenced without a test: settings from LoadHubSettings hold an entry for every name. A
    // caller that fills HubSettings itself has to do the same.
    const HubHintPlace& place = *s.Hint(name);
    Node* hint = nullptr;
    if (place.space == "world") {
      // The pivot is the arrow's tip, so the coordinates in the file name the spot pointed at.
      hint = &Placed(world, name, {place.x, place.y});
      Picture(*hint, "fishing/hint_arrow.svg", kArrowTip, kHint);
    } else {
      // Measured from the bottom centre of the canvas, with the fingertip on the given point.
      hint = &Anchored(world, hub_canvas, name, Pin({0.5f, 0}, kFingertip, {place.x, place.y}, {140, 180}));
      // The hand may lie over a button it points at, so it must let presses through.
      hint->AddComponent<Image>(Sprite::Load("fishing/hand_pointer.svg"))->raycast_target = false;
    }
    *fields[i] = hint->GetHandle();
  }
}

// The HUD is usable only while the launcher is idle: it goes off as the launcher leaves `Idle` (the dive hook's
// swim-out too) and is held off at every frame of the dive.
void SwitchHudWithLauncher(HookLauncher& launcher) {
  // The subscriptions are registered under the launcher itself, the object that raises the events.
  const Handle<HookLauncher> owner(&launcher);
  // The menus are looked up when the event fires and not captured, so this can be set up before
  // PlaceMenus runs; without an instance the event does nothing.
  launcher.enterIdleStateEvent.Add(owner, [] {
    if (UIManager* menus = UIManager::Instance()) menus->EnableFishingButton();
  });
  auto disable = [] {
    if (UIManager* menus = UIManager::Instance()) menus->DisableFishingButton();
  };
  launcher.exitIdleStateEvent.Add(owner, disable);
  launcher.firingStateStepEvent.Add(owner, disable);
}

}  // namespace

// The order carries dependencies: templates before their users, the boat before the managers and
// controls that point into it, and the controls before the tutorial, which needs their canvas.
void PlaceHub(World& world, const HubSettings& settings, const AnimationStackData& player_stack, const SeaData& sea) {
  RegisterTemplates(world);
  RegisterSeaTemplates(world, sea);
  PlaceBackground(world, settings);
  // Called with the money of an opened chest; it shows the claim menu if there is one.
  PlaceSea(world, sea, [](int money) {
    if (UIManager* menus = UIManager::Instance()) menus->EnableClaimMenu(money, ClaimBy::chest);
  });
  const Boat boat = PlaceBoat(world, settings, player_stack);
  SwitchHudWithLauncher(*boat.launcher);
  PlaceManagers(world, settings, boat);
  const Controls controls = PlaceControls(world, settings, boat);
  PlaceTutorial(world, settings, *controls.hub_canvas);
  PlaceMenus(world);
}

// Reads the three files before placing anything, so a failure in the last one still leaves the
// world empty.
bool PlaceHub(World& world, const std::filesystem::path& assets_dir) {
  const std::optional<HubSettings> settings = LoadHubSettingsOrQuit(world, assets_dir, "hub scene");
  if (!settings) return false;
  const auto stack = AnimationStackLoader::Load(assets_dir / "data" / "animation" / "player.json");
  // The loader just returns its error, so logging and the request to quit happen here.
  if (!stack.Ok()) {
    Log::Error("hub scene: " + stack.error);
    world.RequestQuit();
    return false;
  }
  const std::optional<SeaData> sea = LoadSeaDataOrQuit(world, assets_dir, "hub scene");
  if (!sea) return false;
  PlaceHub(world, *settings, stack.data, *sea);
  return true;
}

}  // namespace tw::content
