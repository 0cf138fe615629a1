/*
 * Builds the customer queue: templates for customers, meat chunks and money bags, then one manager
 * node that refers to those templates by name. The public entry reads the animation stack from
 * disk and passes it to the overload that does the placing. Templates hold callbacks that assemble
 * a node when one is needed, so most of the code here describes objects that do not exist yet. The
 * manager receives its positions, flyers, template names and claim desk as plain fields, and the
 * desk is its way to the hub's interface.
 */
#include "content/customers_content.hpp"

#include <string>

#include "animation/animation_stack_loader.hpp"
#include "animation/customer_animation_state_master.hpp"
#include "animation/entity_animation_handler.hpp"
#include "content/customers_facing.hpp"
#include "content/customers_hunger_bar.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "processing/customers/bag_of_money_manager.hpp"
#include "processing/customers/customer_claim_desk.hpp"
#include "processing/customers/customer_manager.hpp"
#include "processing/customers/customer_movement.hpp"
#include "processing/customers/meat_chunk_manager.hpp"
#include "processing/customers/rotate_meat_chunk.hpp"
#include "ui/kit/ui_kit.hpp"
#include "ui/ui_manager.hpp"

namespace tw::content {

namespace {

// World layout in units (100 px each), from the harbour art: the pier's deck line, where customers stand, lies
// at y 3.18; the counter is the boat's x 1030-1230, around x 4.1. Customers come along the pier from the right,
// out of view, and leave the same way.
constexpr Vec2 kCounter{4.1f, 2.9f};
// Stands 1.6 units to the right of the counter, on the same height as the start and end points, so
// the walk is level.
constexpr Vec2 kFeedingPoint{5.7f, 3.18f};
// Beyond the camera's right bound (10.8), so customers appear and vanish out of view.
constexpr Vec2 kCustomerStart{12.3f, 3.18f};
constexpr Vec2 kCustomerEnd{12.8f, 3.18f};
// The poses' feet (130, 370) of their 260x380 canvas, measured from the bottom.
constexpr Vec2 kCustomerFeet{0.5f, 1 - 0.974f};
// Behind the boat's hull, in front of the pier.
constexpr int kCustomerOrder = -5;
// Above the customers' order, so flying meat and money bags are drawn in front of them.
constexpr int kFlyerOrder = 4;
constexpr int kHungerCanvasOrder = 1;

struct Size {
  const char* suffix;
  const char* meat_art;
  float bag_scale;
};
// The order is the index used in the manager's two prefab arrays: 0 small, 1 medium, 2 large. Each
// suffix also ends both template names, as in "MeatChunkSmall" and "MoneyBagSmall".
constexpr Size kSizes[] = {{"Small", "fish/meat_small.svg", 0.7f},
                           {"Medium", "fish/meat_medium.svg", 0.85f},
                           {"Large", "fish/meat_large.svg", 1}};

// The hub's panel switcher, seen from the queue.
class HubClaimDesk : public CustomerClaimDesk {
 public:
  // The switcher is looked up on each call and not kept, so the desk holds no pointer that could
  // outlive it. Without a switcher the desk counts as closed and a claim does nothing.
  bool IsOpen() const override { return UIManager::Instance() != nullptr; }
  void EnableClaimMenu(int money) override {
    if (UIManager* ui = UIManager::Instance()) ui->EnableClaimMenu(money, ClaimBy::customer);
  }
};

// Gives the part of the prefab name that the art files share: "customer_cook" becomes "cook",
// which leads to "customers/cook_idle.svg" and the controller "customer_cook". A name without the
// prefix passes unchanged.
std::string Slug(const Customer& customer) {
  const std::string& prefab = customer.customer_prefab;
  constexpr std::string_view prefix = "customer_";
  return prefab.starts_with(prefix) ? prefab.substr(prefix.size()) : prefab;
}

// The bar floats above the customer's head; the text is drawn across it.
void HungerBar(World& world, Node& customer) {
  Node* canvas_node = world.CreateNode("HungerCanvas", &customer);
  canvas_node->AddComponent<RectTransform>();
  canvas_node->AddComponent<Canvas>()->sort_order = kHungerCanvasOrder;
  // The bar must stay exactly two levels below the customer, because its component finds the
  // customer as the parent of its own parent. Another node in between would make it follow the
  // wrong one.
  Node& bar = ui_kit::Element(world, *canvas_node, "HungerBar", {}, {240, 44});
  bar.AddComponent<CustomersHungerBar>();
  bar.AddComponent<Image>(Sprite::Load("customers/hunger_bar_frame.svg"))->raycast_target = false;
  Node& area = ui_kit::Anchored(world, bar, "FillArea", ui_kit::Span({0, 0}, {1, 1}, {-12, -12}));
  Node& fill = ui_kit::Anchored(world, area, "Fill", ui_kit::Span({0, 0}, {0, 1}));
  fill.AddComponent<Image>(Sprite::Load("customers/hunger_bar_fill.svg"))->raycast_target = false;
  auto* slider = bar.AddComponent<Slider>();
  // The slider only displays hunger, so the player must not be able to drag it.
  slider->interactable = false;
  slider->fill_rect = Handle<RectTransform>(fill.GetComponent<RectTransform>());
  auto* text = ui_kit::Stretched(world, bar, "HungerText").AddComponent<Text>();
  text->font_size = 28;
  text->bold = true;
  text->color = Color::White();
}

void RegisterCustomerTemplates(World& world, const std::vector<std::shared_ptr<const Customer>>& customers,
                               const AnimationStackData& stack) {
  for (const auto& customer : customers) {
    const std::string slug = Slug(*customer);
    // The slug and the stack are captured by value, so the callback does not depend on the
    // arguments of this function staying alive.
    world.Templates().Register(customer->customer_prefab, [slug, stack](Node& node) {
      World& w = node.GetWorld();
      node.AddComponent<CustomerMovement>();
      // A frame is 380 pixels high at 100 pixels per unit, so 3.8 units, with the feet at 0.026 of
      // that height. The body is therefore raised by (0.5 - 0.026) * 3.8, about 1.8 units.
      Node* body = w.CreateNode("CustomerBody", &node);
      // The animator's frames have a centre pivot: the body is raised so the feet stand on the pier.
      body->SetLocalPosition({0, (0.5f - kCustomerFeet.y) * 3.8f});
      auto* sprite = body->AddComponent<SpriteRenderer>();
      sprite->sprite = Sprite::Load("customers/" + slug + "_idle.svg", {0.5f, 0.5f}, 100);
      sprite->order_in_layer = kCustomerOrder;
      body->AddComponent<Animator>()->LoadController("customer_" + slug);
      // Reads the movement component from the parent node, so the body has to remain a direct
      // child of the customer. It mirrors the body alone, which leaves the hunger bar, a child of
      // the customer, unflipped.
      body->AddComponent<CustomersFacing>();
      auto* master = body->AddComponent<CustomerAnimationStateMaster>();
      const std::string placed = AnimationStackLoader::Place(
          stack, *body, *master, [](Node& n) -> AnimationHandler* { return n.AddComponent<EntityAnimationHandler>(); },
          "customer.json");
      // A stack that cannot be placed is logged and the customer is still finished, hunger bar
      // included.
      if (!placed.empty()) Log::Error("customers: " + placed);
      HungerBar(w, node);
    });
  }
  for (const Size& size : kSizes) {
    world.Templates().Register(std::string("MeatChunk") + size.suffix, [art = size.meat_art](Node& node) {
      auto* sprite = node.AddComponent<SpriteRenderer>();
      sprite->sprite = Sprite::Load(art, {0.5f, 0.5f}, 100);
      sprite->order_in_layer = kFlyerOrder;
      node.AddComponent<RotateMeatChunk>();
    });
    // The three bags share one picture and differ only in node scale, while each meat chunk has
    // art of its own.
    world.Templates().Register(std::string("MoneyBag") + size.suffix, [scale = size.bag_scale](Node& node) {
      auto* sprite = node.AddComponent<SpriteRenderer>();
      sprite->sprite = Sprite::Load("customers/money_bag.svg", {0.5f, 0.5f}, 100);
      sprite->order_in_layer = kFlyerOrder;
      node.SetLocalScale({scale, scale});
    });
  }
}

Handle<Node> Point(World& world, Node& parent, const char* name, Vec2 position) {
  Node* node = world.CreateNode(name, &parent);
  node->SetPosition(position);
  return node->GetHandle();
}

}  // namespace

void PlaceCustomers(World& world, const std::vector<std::shared_ptr<const Customer>>& customers,
                    const AnimationStackData& customer_stack) {
  // Registered under the same names that the manager is given below; a changed name has to change
  // in both places.
  RegisterCustomerTemplates(world, customers, customer_stack);
  // The positions and flyers are the manager's children, so they survive scene loads with it.
  Node* root = world.CreateNode("CustomerManager");
  auto* manager = root->AddComponent<CustomerManager>();
  manager->customers = customers;
  manager->meatStartPos = Point(world, *root, "MeatStartPos", kCounter);
  manager->feedingPos = Point(world, *root, "FeedingPos", kFeedingPoint);
  manager->customerStartPos = Point(world, *root, "CustomerStartPos", kCustomerStart);
  manager->customerEndPos = Point(world, *root, "CustomerEndPos", kCustomerEnd);
  manager->meatChunkManager =
      Handle<MeatChunkManager>(world.CreateNode("MeatChunkManager", root)->AddComponent<MeatChunkManager>());
  manager->bagOfMoneyManager =
      Handle<BagOfMoneyManager>(world.CreateNode("BagOfMoneyManager", root)->AddComponent<BagOfMoneyManager>());
  // Fills both arrays in the order of the size table, so one index picks a meat chunk and a money
  // bag of the same size.
  for (std::size_t i = 0; i < std::size(kSizes); ++i) {
    manager->meatChunkPrefabs[i] = std::string("MeatChunk") + kSizes[i].suffix;
    manager->moneyBagPrefabs[i] = std::string("MoneyBag") + kSizes[i].suffix;
  }
  manager->claimDesk = std::make_shared<HubClaimDesk>();
}

bool PlaceCustomers(World& world, const std::vector<std::shared_ptr<const Customer>>& customers,
                    const std::filesystem::path& assets_dir) {
  // Read before any template or node is made, so a failed load leaves the world as it was.
  const auto stack = AnimationStackLoader::Load(assets_dir / "data" / "animation" / "customer.json");
  if (!stack.Ok()) {
    Log::Error("customers: " + stack.error);
    return false;
  }
  PlaceCustomers(world, customers, stack.data);
  return true;
}

}  // namespace tw::content
