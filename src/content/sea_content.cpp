/*
 * Supplies the sea's fish and hooks as templates and places its spawners, obstacles and chests
 * directly. The two halves meet in TemplateName: registration and PlaceSea both derive a species'
 * key through it, so a spawner's names match the registered ones. The templates must therefore be
 * registered before a spawner asks for one. The builders create the components first and then join
 * them through handles, since several refer to each other.
 */
#include "content/sea_content.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "fishing/chest_manager.hpp"
#include "fishing/fish_animation.hpp"
#include "fishing/fish_health.hpp"
#include "fishing/fish_movement.hpp"
#include "fishing/game_object_spawner.hpp"
#include "fishing/hook_attacking.hpp"
#include "fishing/hook_movement.hpp"
#include "fishing/hook_trail_manager.hpp"
#include "fishing/item_chest.hpp"
#include "fishing/sea_layers.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/body2d.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/material.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/trail_renderer.hpp"
#include "state/data_game_manager.hpp"

namespace tw::content {

namespace {

using namespace sea_layers;

constexpr float kPixelsPerUnit = 100;

// Sorting: obstacles behind the fish, the hook and its line in front of them, all under the near sea's crests.
enum Order { kRockOrder = -5, kFishOrder = 2, kLine = 3, kHookOrder = 4 };

// One kind of hook: its template key, its picture, the picture's size in pixels, and whether it
// has a trail and line.
struct Hook {
  const char* template_name;
  const char* art;
  Vec2 size;
  bool line;
};
// The registered builders keep references to these entries, so the table must keep static storage.
constexpr Hook kHooks[] = {
    {"hook_rusty", "gear/hook_rusty.svg", {120, 180}, true},
    {"hook_steel", "gear/hook_steel.svg", {120, 180}, true},
    {"hook_dive", "gear/hook_dive.svg", {150, 240}, false},
    {"hook_triple", "gear/hook_triple.svg", {120, 180}, true},
    {"hook_golden", "gear/hook_golden.svg", {120, 180}, true},
};

// The position is relative to the parent; with no parent it is a place in the world.
Node& Placed(World& world, const std::string& name, Vec2 at, Node* parent = nullptr) {
  Node* node = world.CreateNode(name, parent);
  node->SetLocalPosition(at);
  return *node;
}

SpriteRenderer& Picture(Node& node, const std::string& art, int order) {
  auto* sprite = node.AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::Load(art, {0.5f, 0.5f}, kPixelsPerUnit);
  sprite->order_in_layer = order;
  return *sprite;
}

// "Sea Bass" becomes "fish_sea_bass". Names that differ only in case, or in a space against an
// underscore, end up with the same key. The lambda takes an unsigned char because tolower is
// undefined for negative values other than EOF.
std::string TemplateName(const std::string& species) {
  std::string name = "fish_" + species;
  std::replace(name.begin(), name.end(), ' ', '_');
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

// Finds the first item whose display name matches exactly, case included. Null when there is no
// manager yet or no such name.
std::shared_ptr<const FishItem> CatalogueFish(const std::string& name) {
  if (const DataGameManager* game = DataGameManager::Instance())
    for (const auto& fish : game->BaseFishItems())
      if (fish->displayName == name) return fish;
  return nullptr;
}

void BuildFish(Node& node, const SeaSpecies& s) {
  World& world = node.GetWorld();
  node.SetTag("Fish");
  node.SetLayer(kFish);
  // Art of 200 by 80 pixels makes a fish 2 units long and 0.8 high, with a body circle of radius
  // 0.4.
  const Vec2 size = Vec2{s.width, s.height} / kPixelsPerUnit;
  auto* body = node.AddComponent<CircleCollider2D>();
  body->SetRadius(size.y / 2);
  body->SetTrigger(true);
  auto* movement = node.AddComponent<FishMovement>();
  auto* health = node.AddComponent<FishHealth>();
  // The art's head is along its +x; the fish's heading is its up, so the body is turned a quarter round.
  Node& look = Placed(world, "Body", {}, &node);
  look.SetLocalRotation(90);
  SpriteRenderer& sprite = Picture(look, s.art, kFishOrder);
  // After the quarter turn the length runs along y, so the nose is half a length up: 1 unit for a
  // fish 2 units long.
  Node& head = Placed(world, "Head", {0, size.x / 2}, &node);

  // Movement and health point at each other, so both have to exist before either is wired.
  movement->fish_health = Handle<FishHealth>(health);
  movement->deepth = s.band;
  movement->moveSpeed = s.speed;
  movement->hookLayer = kHookMask;
  movement->obstacleLayer = kObstacleMask;
  movement->fishLayer = kFishMask;
  movement->fishName = s.name;
  movement->trs_ray = head.GetHandle();

  // An unknown species is logged but still built, so the fish swims with a null fishItem.
  health->fishItem = CatalogueFish(s.name);
  if (!health->fishItem) Log::Error("sea: the catalogue has no fish \"" + s.name + "\"");
  health->MaxHealth = s.health;
  health->currentHealth = s.health;
  health->spriteRenderer = Handle<SpriteRenderer>(&sprite);
  health->fish_movement = Handle<FishMovement>(movement);
  health->obstacleLayer = kObstacleMask;

  // The tail trails from the back of the body; it is a fish to the hook but not to the flock.
  Node& anchor = Placed(world, "TailAnchor", {0, -size.x * 0.35f}, &node);
  // As 90 degrees takes +x to the heading, -90 takes it straight back, away from the head.
  anchor.SetLocalRotation(-90);
  Node& tail = Placed(world, "Tail", {}, &node);
  tail.SetTag("Fish");
  // The tag is the body's own but the layer is not, so the mask given to fishLayer is not meant to
  // pick up tails.
  tail.SetLayer(kTail);
  auto* line = tail.AddComponent<LineRenderer>();
  // The tail tapers from 0.3 of the body's height almost to a point: 0.24 down to 0.02 for a fish
  // 0.8 high.
  line->start_width = size.y * 0.3f;
  line->end_width = 0.02f;
  line->SetColor({0.85f, 0.93f, 1, 0.6f});
  line->order_in_layer = kFishOrder;
  line->SetSharedMaterial(Material::Make(MaterialEffect::Fade));
  auto* edge = tail.AddComponent<EdgeCollider2D>();
  edge->SetTrigger(true);
  auto* swish = tail.AddComponent<FishAnimation>();
  swish->fish_movement = Handle<FishMovement>(movement);
  swish->line_rend = Handle<LineRenderer>(line);
  swish->edge_col = Handle<EdgeCollider2D>(edge);
  swish->taget_dir = anchor.GetHandle();
  // Scaled with the length, so long and short fish bend alike: 0.16 for a fish 2 units long.
  swish->target_dist = size.x * 0.08f;
  // The flag and the handle belong together and are set as a pair.
  health->have_line_rend = true;
  health->line_rend = Handle<LineRenderer>(line);
}

void BuildHook(Node& node, const Hook& h) {
  World& world = node.GetWorld();
  node.SetTag(std::string(ItemChest::kHookTag));
  node.SetLayer(kHook);
  auto* body = node.AddComponent<Body2D>();
  body->SetType(BodyType::Kinematic);
  const Vec2 size = h.size / kPixelsPerUnit;
  auto* collider = node.AddComponent<CircleCollider2D>();
  // Half the art's width, so 120 pixels give a radius of 0.6 and the 150 of the dive hook 0.75.
  collider->SetRadius(size.x / 2);
  collider->SetTrigger(true);
  auto* movement = node.AddComponent<HookMovement>();
  movement->rigidBody = Handle<Body2D>(body);
  movement->obstacles = kObstacleMask;
  node.AddComponent<HookAttacking>();
  auto* trail_manager = node.AddComponent<HookTrailManager>();
  SpriteRenderer& sprite = Picture(Placed(world, "Sprite", {}, &node), h.art, kHookOrder);
  // The middle of the picture's top edge, 0.9 above the centre for art 180 pixels high.
  Node& eye = Placed(world, "HookPoint", {0, size.y / 2}, &node);
  trail_manager->hookPoint = eye.GetHandle();
  trail_manager->spr_hook = Handle<SpriteRenderer>(&sprite);
  // The trail and line nodes below are made for every hook; this flag alone tells the manager of
  // one that goes without.
  trail_manager->haveTrailAndLine = h.line;
  auto* trail = Placed(world, "Trail", {}, &node).AddComponent<TrailRenderer>();
  trail->start_color = {1, 1, 1, 0.55f};
  // The same white with no alpha, so the trail fades out without changing colour.
  trail->end_color = {1, 1, 1, 0};
  trail->order_in_layer = kLine;
  // Its two points coincide until the retraction draws it, so a line switched on early draws nothing.
  auto* line = Placed(world, "Line", {}, &node).AddComponent<LineRenderer>();
  line->points = {Vec2{}, Vec2{}};
  // The points are local to the line's node, so they move along with the hook.
  line->use_world_space = false;
  line->SetColor({0.95f, 0.95f, 0.9f, 1});
  line->order_in_layer = kLine;
}

}  // namespace

void RegisterSeaTemplates(World& world, const SeaData& sea) {
  for (const SeaSpecies& s : sea.species)
    world.Templates().Register(TemplateName(s.name), [s](Node& node) { BuildFish(node, s); });
  // The species above are copied into their builders because the caller owns them; a hook can be
  // held by reference because kHooks lasts as long as the program.
  for (const Hook& h : kHooks) world.Templates().Register(h.template_name, [&h](Node& node) { BuildHook(node, h); });
}

void PlaceSea(World& world, const SeaData& sea, std::function<void(int money)> claim_menu) {
  // One parent shared by all spawners, which keeps the spawned fish together under a single node.
  Node& fishes = Placed(world, "Fishes", {});
  for (std::size_t i = 0; i < sea.spawners.size(); ++i) {
    const SeaSpawner& s = sea.spawners[i];
    Node& area = Placed(world, "FishSpawner" + std::to_string(i), {s.x, s.y});
    area.AddComponent<BoxCollider2D>()->SetSize({s.width, s.height});
    // The box is only read for its bounds: it must not meet the hook or the fish.
    area.GetComponent<BoxCollider2D>()->SetEnabled(false);
    auto* spawner = area.AddComponent<GameObjectSpawner>();
    spawner->maximumInstance = s.maximumInstance;
    // The data lists species by their plain names, so they pass through TemplateName to become
    // template keys.
    for (const std::string& species : s.species) spawner->gameObjectsToSpawn.push_back(TemplateName(species));
    spawner->parentFishSpawning = fishes.GetHandle();
  }
  for (const SeaObstacle& o : sea.obstacles) {
    Node& node = Placed(world, o.name, {o.x, o.y});
    node.SetLayer(kObstacle);
    node.AddComponent<BoxCollider2D>()->SetSize({o.width, o.height});
    // An obstacle without art is still solid to the obstacle masks, just not drawn.
    if (!o.art.empty()) Picture(node, o.art, kRockOrder);
  }
  for (const SeaChest& c : sea.chests) {
    // Named by the chest's own index from the data, not by its place in the list, so reordering
    // the list keeps the names.
    Node& place = Placed(world, "Chest" + std::to_string(c.index), {c.x, c.y});
    auto* manager = place.AddComponent<ChestManager>();
    Node& lid = Placed(world, "ItemChest", {}, &place);
    // One step above the rocks, at -4, and still behind the fish at 2.
    Picture(lid, "fishing/chest_closed.svg", kRockOrder + 1);
    auto* box = lid.AddComponent<BoxCollider2D>();
    box->SetSize({1.6f, 1.4f});
    box->SetTrigger(true);
    auto* chest = lid.AddComponent<ItemChest>();
    // The chest and its manager hold handles to each other, so the manager is created first and
    // its own link is filled in once the chest exists.
    chest->chest_manager = Handle<ChestManager>(manager);
    chest->money_amount = c.money;
    manager->item_chest = Handle<ItemChest>(chest);
    manager->index = c.index;
    manager->time_respawn = c.respawnMinutes;
    // Copied rather than moved, because every chest's manager needs the callback.
    manager->claimMenu = claim_menu;
  }
}

}  // namespace tw::content
