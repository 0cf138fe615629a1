/*
 * Serves customers one at a time. `FeedCurrentCustomer` adds a dish to the hunger count and starts
 * the walker's timer; its completion event leads to `CompleteFeeding`, which either waits for
 * another dish or sends the money bag. The bag's landing runs `ArriveBag`, which pays, sends the
 * customer off and spawns the next. Completion and landing both pass through `WhenHubReady`, so a
 * step that falls due in another scene waits in `held_` until `OnFrame` can run it.
 */
#include "processing/customers/customer_manager.hpp"

#include <cmath>

#include "ads/ads_manager.hpp"
#include "fishing/audio_manager.hpp"
#include "fishing/game_manager.hpp"
#include "fishing/player_movement.hpp"
#include "fishing/tutorial_menu.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "processing/customers/bag_of_money_manager.hpp"
#include "processing/customers/customer_claim_desk.hpp"
#include "processing/customers/customer_movement.hpp"
#include "processing/customers/hub_world.hpp"
#include "processing/customers/meat_chunk_manager.hpp"
#include "state/fish_item.hpp"
#include "state/player_inventory.hpp"

namespace tw {

namespace {

constexpr int kTutorialFeedingStep = 8;

// A marker node that is unset or gone yields the origin instead of failing.
Vec2 PositionOf(const Handle<Node>& node) {
  const Node* n = node.Get();
  return n ? n->Position() : Vec2{};
}

std::string HungerText(float hunger, int target) {
  return std::to_string(static_cast<long long>(hunger)) + "/" + std::to_string(target);
}

}  // namespace

void CustomerManager::OnCreate() {
  // A second manager destroys itself and leaves the first one's queue in place.
  if (instance) {
    GetWorld().Destroy(&GetNode());
    return;
  }
  instance = Handle<CustomerManager>(this);
  GetWorld().SurviveSceneLoads(&GetNode());
}

void CustomerManager::OnDestroy() {
  // A discarded duplicate also gets here, and it must not clear the handle to the surviving
  // manager.
  if (instance.Get() == this) instance.Reset();
}

void CustomerManager::OnStart() {
  if (customers.empty())
    Log::Error("Customer list is empty.");
  else
    currentCustomer = customers.front();
  currentCustomerHunger = 0;
  playerInventory = Handle<PlayerInventory>(PlayerInventory::Instance());
  if (!meatChunkManager) meatChunkManager = Handle<MeatChunkManager>(GetWorld().FindComponent<MeatChunkManager>());
  if (!bagOfMoneyManager) bagOfMoneyManager = Handle<BagOfMoneyManager>(GetWorld().FindComponent<BagOfMoneyManager>());
  InstantiateCurrentCustomer();
}

void CustomerManager::OnFrame() {
  if (Canvas* canvas = hungerCanvas.Get(); canvas && hungerSlider) canvas->SetEnabled(InHubWorld());
  // Readiness is checked before each step because a step can change it. The step is taken off the
  // queue before it runs, so that `WhenHubReady` called from inside it does not find the running
  // step still waiting.
  while (!held_.empty() && HubReady()) {
    std::function<void()> step = std::move(held_.front());
    held_.pop_front();
    step();
  }
}

bool CustomerManager::InHubWorld() const { return IsHubWorld(GetWorld()); }

CustomerMovement* CustomerManager::CurrentCustomerMovement() const {
  Node* customer = instantiatedCustomer.Get();
  // A node already marked for destruction counts as gone, so callers don't give new work to a
  // walker about to disappear.
  return customer && !customer->IsDestroyRequested() ? customer->GetComponent<CustomerMovement>() : nullptr;
}

// A customer without a walker could never finish a feeding, so it is never offered a dish.
bool CustomerManager::IsCurrentCustomerWaiting() const {
  const CustomerMovement* walker = CurrentCustomerMovement();
  return walker && walker->currentState == CustomerMovement::CustomerState::Idle;
}

void CustomerManager::ClearCustomerRefs() {
  instantiatedCustomer.Reset();
  hungerCanvas.Reset();
  hungerSlider.Reset();
  hungerText.Reset();
}

void CustomerManager::InstantiateCurrentCustomer() {
  // The leaving customer keeps walking but is no longer the one served, even if no one replaces it.
  ClearCustomerRefs();
  if (!currentCustomer) return;
  World& world = GetWorld();
  // Checked beforehand because the result of `Instantiate` is used below without a null test.
  if (!world.Templates().Has(currentCustomer->customer_prefab)) {
    Log::Warning("Customer template '" + currentCustomer->customer_prefab + "' of '" + currentCustomer->customer_name +
                 "' is missing.");
    return;
  }
  Node* customer = world.Instantiate(currentCustomer->customer_prefab);
  customer->SetPosition(PositionOf(customerStartPos));
  customer->SetLocalRotation(0);
  world.SurviveSceneLoads(customer);
  instantiatedCustomer = customer->GetHandle();

  if (Canvas* canvas = customer->GetComponentInChildren<Canvas>(true)) {
    hungerCanvas = Handle<Canvas>(canvas);
    hungerSlider = Handle<Slider>(canvas->GetNode().GetComponentInChildren<Slider>(true));
    hungerText = Handle<Text>(canvas->GetNode().GetComponentInChildren<Text>(true));
    if (Slider* slider = hungerSlider.Get()) slider->SetValue(0);
    // Shows the stored hunger, so callers must reset it before spawning, as `OnStart` and
    // `GetNextCustomer` do; otherwise a new customer would open with the last one's count.
    if (Text* text = hungerText.Get()) text->text = HungerText(currentCustomerHunger, currentCustomer->hunger);
  }
  if (CustomerMovement* walker = customer->GetComponent<CustomerMovement>()) {
    // The walker receives coordinates, not nodes, so moving the markers later does not redirect a
    // customer already spawned.
    walker->SetFeedingPos(PositionOf(feedingPos));
    walker->SetLeavePos(PositionOf(customerEndPos));
    walker->SetEntering();
  }
}

const std::string& CustomerManager::SelectMeatChunk(const FishItem& item) const {
  // Both limits are exclusive and the larger is tested first: a value of 450 takes the medium
  // chunk and 150 the small one.
  if (item.value > kLargeChunkValue) return meatChunkPrefabs[2];
  if (item.value > kMediumChunkValue) return meatChunkPrefabs[1];
  return meatChunkPrefabs[0];
}

const std::string& CustomerManager::SelectMoneyBag(const Customer& customer) const {
  // Unlike the chunk limits these are inclusive: a target of 650 sends the large bag and 300 the
  // medium one.
  if (customer.hunger >= kLargeBagHunger) return moneyBagPrefabs[2];
  if (customer.hunger >= kMediumBagHunger) return moneyBagPrefabs[1];
  return moneyBagPrefabs[0];
}

// Every refusal comes before the first change, so a false result leaves the hunger, the flag and
// the event untouched. A missing chunk flyer only costs the visual; the feeding still runs.
bool CustomerManager::FeedCurrentCustomer(const std::shared_ptr<FishItem>& item) {
  CustomerMovement* walker = CurrentCustomerMovement();
  if (isFeeding || !item || !walker) return false;
  if (MeatChunkManager* flyer = meatChunkManager.Get())
    flyer->InstantiateMeatChunk(SelectMeatChunk(*item), PositionOf(meatStartPos), PositionOf(feedingPos));
  // The fraction is dropped, so a dish worth 120.9 adds 120. The count rises now, but the bar only
  // follows when the feeding completes.
  currentCustomerHunger += std::trunc(item->value);
  isFeeding = true;
  walker->OnFeedingComplete.Add(this, &CustomerManager::OnCustomerFeedingComplete);
  walker->SetFeeding(feedingTime);
  // With the default 2 seconds the crunch plays after about 0.67 seconds. It runs in real time,
  // whereas the walker counts the feeding itself in game time.
  Tween::Delay(this, feedingTime / 3, [] {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayCrunch();
  }).SetRealTime();
  return true;
}

void CustomerManager::OnCustomerFeedingComplete() {
  // Each feeding subscribes anew, so the handler is removed here; left in place, it would run
  // twice at the end of the next feeding.
  if (CustomerMovement* walker = CurrentCustomerMovement())
    walker->OnFeedingComplete.Remove(this, &CustomerManager::OnCustomerFeedingComplete);
  // Capturing `this` is enough because the step is either run at once or kept in this manager's
  // own queue.
  WhenHubReady([this] { CompleteFeeding(); });
}

void CustomerManager::CompleteFeeding() {
  // The flag stays true while this step is held for the hub, so no further dish is accepted before
  // the last one is settled.
  isFeeding = false;
  UpdateUI();
  // With a target of 300, a dish of 120.9 leaves the count at 120 and the customer stays; another
  // of 200 makes 320 and the bag is sent.
  if (currentCustomer && currentCustomerHunger >= static_cast<float>(currentCustomer->hunger)) {
    money_amount = currentCustomer->moneyToGive;
    if (BagOfMoneyManager* flyer = bagOfMoneyManager.Get()) {
      // The player's feeding flag is not cleared on this path until `ArriveBag`, so it stays set
      // during the flight. The scene may change in that time, which is why the landing goes
      // through `WhenHubReady` again.
      flyer->InstantiateBagOfMoney(SelectMoneyBag(*currentCustomer), PositionOf(meatStartPos), PositionOf(feedingPos),
                                   [self = Handle<CustomerManager>(this)] {
                                     if (CustomerManager* manager = self.Get())
                                       manager->WhenHubReady([manager] { manager->ArriveBag(); });
                                   });
    } else {
      // Without a flyer the payment is not skipped: the bag simply lands at once.
      ArriveBag();
    }
  } else {
    ClearPlayerFeeding();
    // The ad is requested only when the customer is still hungry and no dish is left to serve, so
    // it does not interrupt a run of feedings.
    if (ReadyQueueEmpty())
      if (AdsManager* ads = AdsManager::Instance()) ads->ShowForceAds(AddButton::ingame_feeding_customer, nullptr);
  }
  TutorialMenu* tutorial = TutorialMenu::Instance();
  if (tutorial && tutorial->Index_tut() == kTutorialFeedingStep && ReadyQueueEmpty()) tutorial->NextTut();
}

// `RemoveCustomer` must come before `GetNextCustomer`: it acts on the current customer, and the
// latter replaces that reference, so in the other order the newcomer would be sent away.
void CustomerManager::ArriveBag() {
  ClearPlayerFeeding();
  AddMoneyToPlayer(money_amount);
  RemoveCustomer();
  GetNextCustomer();
}

void CustomerManager::AddMoneyToPlayer(int money) {
  if (CustomerClaimDesk* desk = claimDesk.get(); desk && desk->IsOpen())
    desk->EnableClaimMenu(money);
  else
    Log::Error("No claim popup to pay " + std::to_string(money) + " from a customer.");
}

void CustomerManager::RemoveCustomer() {
  CustomerMovement* walker = CurrentCustomerMovement();
  if (!walker) {
    Log::Warning("No instantiated customer found to remove.");
    return;
  }
  walker->SetLeaving();
}

void CustomerManager::GetNextCustomer() {
  ++currCustomerIndex;
  if (!customers.empty()) {
    const bool in_order = currCustomerIndex < static_cast<int>(customers.size());
    // The list is served once in order and then at random. With three customers, indices 1 and 2
    // follow the first, and from 3 on each draw picks 0 to 2, so the same customer may come twice
    // in a row.
    const int index = in_order ? currCustomerIndex : Random::Global().Range(0, static_cast<int>(customers.size()));
    currentCustomer = customers[static_cast<std::size_t>(index)];
  }
  currentCustomerHunger = 0;
  InstantiateCurrentCustomer();
}

void CustomerManager::UpdateUI() {
  Canvas* canvas = hungerCanvas.Get();
  Slider* slider = hungerSlider.Get();
  if (!canvas || !slider || !currentCustomer) return;
  if (!InHubWorld()) {
    canvas->SetEnabled(false);
    return;
  }
  canvas->SetEnabled(true);
  const int target = currentCustomer->hunger;
  // Capped so that an overshoot still reads as full: 320 of 300 shows "300/300" and a bar value of
  // 1, while 120 of 300 moves the bar to 0.4.
  const float shown = std::min(currentCustomerHunger, static_cast<float>(target));
  Tween::Float(slider, slider->Value(), shown / static_cast<float>(target), kSliderSeconds,
               [bar = Handle<Slider>(slider)](float value) {
                 if (Slider* s = bar.Get()) s->SetValue(value);
               });
  if (Text* text = hungerText.Get()) text->text = HungerText(shown, target);
}

void CustomerManager::WhenHubReady(std::function<void()> step) {
  // Being ready is not enough: while older steps wait, a new one has to queue behind them, or a
  // payment could overtake the step before it.
  if (held_.empty() && HubReady()) {
    step();
    return;
  }
  held_.push_back(std::move(step));
}

bool CustomerManager::HubReady() const {
  const CustomerClaimDesk* desk = claimDesk.get();
  // The held steps use all of these. Run too early, they would find no player to release, no
  // tutorial to advance, or no popup to take the payment.
  return InHubWorld() && GameManager::Instance() && TutorialMenu::Instance() && desk && desk->IsOpen();
}

void CustomerManager::ClearPlayerFeeding() const {
  if (GameManager* game = GameManager::Instance())
    if (PlayerMovement* walker = game->Player_movement()) walker->SetIs_feeding(false);
}

bool CustomerManager::ReadyQueueEmpty() const {
  const PlayerInventory* inventory = playerInventory.Get();
  // Without an inventory the queue counts as empty, so the ad and the tutorial step are not
  // blocked.
  return !inventory || inventory->GetScaledFishList().empty();
}

}  // namespace tw
