/*
 * Registers builders that assemble the processing scene's fish, meat, knives and confirm panel on
 * a root node handed to them. Registration builds nothing; it stores callables that hold copies of
 * the layout, settings or name they need, so the caller's settings need not outlive the call. A
 * board fish takes the longest path: ScaleSites picks points in art pixels, BoardPoint turns them
 * into world units, and AddScaleSet puts a scale node on each.
 */
#include "content/processing_templates.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/game_state_content.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/body2d.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/render/material.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "processing/confirm_done_ui.hpp"
#include "processing/fish_scale.hpp"
#include "processing/item_scales.hpp"
#include "processing/knife_movement.hpp"
#include "processing/random_scale_color.hpp"
#include "processing/scale_health.hpp"
#include "state/authored_data.hpp"
#include "ui/kit/ui_kit.hpp"

namespace tw::content {

using namespace ui_kit;

namespace {

// Indexed by the scale kind, so the order must stay that of the kind numbers: 0 scale, 1 oyster, 2
// worm, 3 moss.
constexpr const char* kScaleArt[] = {"fish/scale.svg", "fish/oyster.svg", "fish/worm.svg", "fish/moss.svg"};
// Small fish carry smaller scales, never below half size.
constexpr float kSmallFishRadius = 60;
constexpr float kSmallestScale = 0.5f;
constexpr float kRowStep = 0.8f;
constexpr float kPixelsPerUnit = 100;

/// A scale site in the board form's own pixels (y down).
struct Site {
  float x;
  float y;
};

// A staggered grid inside the body ellipse reads as overlapping scales.
std::vector<Site> ScaleSites(const ProcessingFishLayout& f, float spacing, float shift) {
  std::vector<Site> sites;
  const float row_step = spacing * kRowStep;
  int row = 0;
  // Rows start half a step inside the top edge. With radiusY 100 and spacing 70 the step is 56,
  // giving rows at -72, -16, 40 and 96.
  for (float dy = -f.radiusY + row_step / 2; dy < f.radiusY; dy += row_step, ++row) {
    // Half the ellipse's width at this height: radii of 200 and 100 give 160 at dy 60. The max
    // keeps rounding from putting a negative number under the root.
    const float half = f.radiusX * std::sqrt(std::max(0.0f, 1 - (dy * dy) / (f.radiusY * f.radiusY)));
    // Odd rows move half a spacing sideways for the stagger; shift moves the whole grid on top of
    // that.
    const float offset = (row % 2 == 0 ? 0 : spacing / 2) + shift;
    // With half 160, spacing 70 and no offset the sites fall at -125, -55, 15 and 85; the next,
    // 155, is past the limit of 142.5.
    for (float dx = -half + spacing / 2 + offset; dx < half - spacing / 4; dx += spacing)
      sites.push_back({f.centreX + dx, f.centreY + dy});
  }
  // A body too small for the grid still gets one scale at its centre, so a set is never empty.
  if (sites.empty()) sites.push_back({f.centreX, f.centreY});
  return sites;
}

// Builds one set of scales under its own node, so the whole set can be switched on or off at once.
// Both factors are relative: spacing_factor widens the normal grid, and shift_factor is a fraction
// of the resulting spacing.
ItemScales& AddScaleSet(World& world, Node& root, const ProcessingFishLayout& f, const ProcessingSettings& s, int kind,
                        float spacing_factor, float shift_factor, Vec2 board_size) {
  Node* set_node = world.CreateNode("Scales_" + std::to_string(kind), &root);
  auto* set = set_node->AddComponent<ItemScales>();
  set->scale_type = static_cast<ScaleType>(kind);
  const SpriteRef art = Sprite::Load(kScaleArt[kind]);
  // A radiusY of 45 gives size 0.75, 20 is held at 0.5, and 60 or more gives 1.
  const float size = f.radiusY < kSmallFishRadius ? std::max(kSmallestScale, f.radiusY / kSmallFishRadius) : 1;
  // scaleSpacing is a fraction of the scale art's width, which makes the spacing a length in
  // pixels, as ScaleSites expects. Art 100 pixels wide at 0.7 and size 0.75 gives 52.5.
  const float spacing = s.scaleSpacing * art->native_size.x * size * spacing_factor;
  for (const Site& site : ScaleSites(f, spacing, spacing * shift_factor)) {
    Node* scale = world.CreateNode("Scale", set_node);
    scale->SetLocalPosition(BoardPoint(board_size, site.x, site.y));
    scale->SetLocalScale({size, size});
    auto* sprite = scale->AddComponent<SpriteRenderer>(art);
    // Adding the kind gives overlapping sets a fixed order, 10 to 13, still below the ink at 30.
    sprite->order_in_layer = kOrderScales + kind;
    auto* collider = scale->AddComponent<CircleCollider2D>();
    collider->SetTrigger(true);
    collider->SetRadius(s.scaleRadius);
    set->list_scale.emplace_back(scale->AddComponent<ScaleHealth>());
    scale->AddComponent<RandomScaleColor>();
  }
  return *set;
}

void BuildBoardFish(Node& root, const ProcessingFishLayout& f, const ProcessingSettings& s) {
  World& world = root.GetWorld();
  const SpriteRef board = Sprite::Load("fish/" + f.slug + "_board.svg");
  auto* sprite = root.AddComponent<SpriteRenderer>(board);
  sprite->order_in_layer = kOrderFish;
  sprite->SetSharedMaterial(Material::Make(MaterialEffect::Shine));
  auto* fish = root.AddComponent<FishScale>();
  fish->spriteRenderer = Handle<SpriteRenderer>(sprite);
  fish->item_sacles_df = Handle<ItemScales>(&AddScaleSet(world, root, f, s, f.kind, 1, 0, board->native_size));
  // Every kind from oyster up gets a wider grid, moved half a spacing so that it does not start on
  // the default set's sites. The list is filled in kind order, so its position depends on this
  // loop.
  for (int kind = static_cast<int>(ScaleType::oyster); kind < kScaleTypeCount; ++kind) {
    ItemScales& bonus = AddScaleSet(world, root, f, s, kind, s.bonusSpacing, 0.5f, board->native_size);
    // Bonus sets start switched off; the default set is left on.
    bonus.GetNode().SetActive(false);
    fish->list_item_scales_bn.emplace_back(&bonus);
  }
}

void BuildPicture(Node& root, const std::string& art, int order, MaterialEffect effect) {
  auto* sprite = root.AddComponent<SpriteRenderer>(Sprite::Load(art));
  sprite->order_in_layer = order;
  // With None the renderer keeps the material it already has.
  if (effect != MaterialEffect::None) sprite->SetSharedMaterial(Material::Make(effect));
}

// The picture's pivot, as fractions of its size. The heights are measured from the top and
// flipped, so 0.916 down becomes 0.084 up. The pivot becomes the node's origin, which puts the
// collider on the working end of the knife.
Vec2 KnifePointer(const std::string& slug) {
  // The scaler's toothed head sits further in from the corner than the blades' points.
  return slug == "knife_scaler" ? Vec2{0.163f, 1 - 0.832f} : Vec2{0.0842f, 1 - 0.916f};
}

void BuildKnife(Node& root, const std::string& slug, const ProcessingSettings& s) {
  root.SetTag("Knife");
  root.SetLocalScale({s.knifeScale, s.knifeScale});
  auto* sprite = root.AddComponent<SpriteRenderer>(
      Sprite::Load("processing/" + slug + ".svg", KnifePointer(slug), kPixelsPerUnit));
  sprite->order_in_layer = kOrderKnife;
  root.AddComponent<Body2D>()->SetType(BodyType::Kinematic);
  auto* edge = root.AddComponent<CircleCollider2D>();
  edge->SetTrigger(true);
  // The node's scale shrinks the collider too, so it is divided out first: 0.14 / 0.5 = 0.28
  // locally, which is 0.14 again in the world.
  edge->SetRadius(s.knifeRadius / s.knifeScale);
  root.AddComponent<KnifeMovement>();
}

// The game's own button art, as the hub's popups wear it; an empty label is a picture alone.
Button& PanelButton(World& world, Node& panel, const std::string& name, Vec2 offset, Vec2 size,
                    const std::string& label, const std::string& art) {
  Node& node = Element(world, panel, name, offset, size);
  node.AddComponent<Image>(Sprite::Load(art));
  // The label box is smaller than the button, 330 by 100 inside 370 by 150, which keeps the text
  // off the art's rim.
  if (!label.empty()) AddText(Element(world, node, "Label", {0, 5}, size - Vec2{40, 50}), label, 50, kFoam)->bold = true;
  return *node.AddComponent<Button>();
}

void BuildConfirmPanel(Node& root) {
  World& world = root.GetWorld();
  auto* rect = root.AddComponent<RectTransform>();
  // Anchors at opposite corners stretch the root over its whole parent, so the translucent ink
  // dims everything behind the panel.
  rect->anchor_min = {0, 0};
  rect->anchor_max = {1, 1};
  root.AddComponent<Image>()->color = WithAlpha(kInk, 0.55f);
  auto* confirm = root.AddComponent<ConfirmDoneUI>();
  Node& panel = Element(world, root, "Panel", {0, 100}, {860, 760});
  panel.AddComponent<Image>(Sprite::Load("processing/confirm_panel.svg"));
  AddText(Element(world, panel, "Title", {0, 294}, {700, 128}), "Dish done!", 64, kFoam)->bold = true;
  AddText(Element(world, panel, "Message", {0, 45}, {700, 330}), "Take it to the boat, or cook the next fish?", 46,
          kInk);
  // The two lower buttons stand 390 apart and are 370 wide, which leaves a gap of 20 between them.
  confirm->returnToBoatButton = Handle<Button>(
      &PanelButton(world, panel, "ReturnToBoat", {-195, -235}, {370, 150}, "To the boat", "ui/btn_green.svg"));
  confirm->nextFishButton = Handle<Button>(
      &PanelButton(world, panel, "NextFish", {195, -235}, {370, 150}, "Next fish", "ui/btn_blue.svg"));
  // On the panel's top-right corner, as the hub's popups carry theirs.
  confirm->backButton = Handle<Button>(&PanelButton(world, panel, "Back", {370, 330}, {120, 130}, "", "ui/btn_close.svg"));
}

}  // namespace

// The height is subtracted the other way round because art counts down and the world counts up. On
// a board of 800 by 400, the point (500, 100) lands at (1, 1).
Vec2 BoardPoint(Vec2 board_size, float x, float y) {
  return {(x - board_size.x / 2) / kPixelsPerUnit, (board_size.y / 2 - y) / kPixelsPerUnit};
}

void RegisterProcessingTemplates(World& world, const ProcessingSettings& settings) {
  TemplateRegistry& templates = world.Templates();
  for (const ProcessingFishLayout& f : settings.fish) {
    templates.Register("fish_scaling_" + f.slug, [f, settings](Node& root) { BuildBoardFish(root, f, settings); });
    templates.Register("fish_burn_" + f.slug, [f](Node& root) {
      BuildPicture(root, "fish/" + f.slug + "_cooked.svg", kOrderFish, MaterialEffect::Cook);
    });
  }
  for (const char* size : {"small", "medium", "large"}) {
    // The empty suffix is the cooked form. Each name is both the template's key and the art's file
    // name, so the two must change together.
    for (const char* form : {"_raw", "", "_burnt"}) {
      const std::string name = std::string("meat_") + size + form;
      templates.Register(
          name, [name](Node& root) { BuildPicture(root, "fish/" + name + ".svg", kOrderMeat, MaterialEffect::None); });
    }
  }
  // Without loaded authored data no knife templates are registered; the others do not depend on
  // it.
  if (const auto data = LoadedAuthoredData()) {
    for (const KnifeUpgrade& row : data->knives) {
      // A row with no knife, or with no prefab name, has nothing to register under.
      if (!row.knife || row.knife->knife_prefab.empty()) continue;
      const std::string slug = row.knife->knife_prefab;
      templates.Register(slug, [slug, settings](Node& root) { BuildKnife(root, slug, settings); });
    }
  }
  templates.Register("ConfirmUI", BuildConfirmPanel);
}

}  // namespace tw::content
