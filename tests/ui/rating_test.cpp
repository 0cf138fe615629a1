#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fixtures/test_services.hpp"
#include "menus_fixture.hpp"
#include "platform/services/sim/in_app_review_sim.hpp"
#include "processing/customers/customer_manager.hpp"
#include "services/rate_ctrl.hpp"
#include "state/customer.hpp"
#include "ui/rating/ui_item_star.hpp"
#include "ui/rating/ui_rating_manager.hpp"

namespace tw::test {
namespace {

/// The menus' hub with a bare rating prompt of five stars, the customer queue, and the run's controller over the
/// simulated review (the controller comes from the loading scene, so a test of the hub run alone removes it).
class RatingTest : public MenusFixture {
 protected:
  RatingTest() {
    PopupParts parts = BareParts("Rating");
    rating = parts.obj_main.Get()->AddComponent<UIRatingManager>();
    rating->obj_main = parts.obj_main;
    rating->rect_main = parts.rect_main;
    rating->canvas_group = parts.cv_main;
    Node* content = world.CreateNode("Content", &parts.rect_main.Get()->GetNode());
    rating->obj_popup = content->GetHandle();
    for (int i = 0; i < 5; ++i) {
      Node* star = world.CreateNode("Star" + std::to_string(i), content);
      auto* item = star->AddComponent<UIItemStar>();
      item->ui_rating_manager = Handle<UIRatingManager>(rating);
      item->index = i;
      item->obj_star_icon = world.CreateNode("Lit", star)->GetHandle();
      rating->list_star.push_back(Handle<UIItemStar>(item));
    }
    ui->ui_rating_manager = Handle<UIRatingManager>(rating);

    customers = world.CreateNode("CustomerManager")->AddComponent<CustomerManager>();
    customers->customers.push_back(std::make_shared<Customer>());
    review = ProvideSimReview(world);
    rate = world.CreateNode("RateCtrl")->AddComponent<RateCtrl>();
    rate->store_url = "market://details?id=brine.angling.tidewharf";
    Run(0.5);
  }

  /// Makes this the game's very first run, as a fresh save reads at start.
  void FirstRun() {
    PrefsOf(world.Services()).SetString("DataGame", R"({"First_open":true})");
    DataGameManager::Instance()->Init();
    ASSERT_TRUE(DataGameManager::Instance()->IsFirstTimeOpenApp());
  }

  /// A customer's claim paid and closed, with the queue already counting the next customer at `index`.
  void PayCustomer(int index) {
    customers->currCustomerIndex = index;
    ui->EnableClaimMenu(40, ClaimBy::customer);
    claim->ClaimBtn();
    RunClaim();
  }

  bool PromptShown() const { return rating->obj_main.Get()->ActiveFlag(); }
  bool Rated() { return PrefsOf(world.Services()).GetInt("Rated", 0) == 1; }
  /// Past the prompt's open or close.
  void Settle() { Run(UIRatingManager::kSeconds + 0.05); }
  /// Past a launch's dialog, its answer and the close.
  void SettleReview() { Run(review->GetScript().dialog_seconds + 2 * review->GetScript().request_delay + 0.5); }

  void CloseWithoutRating() {
    rating->CloseBtn();
    Settle();
  }

  UIRatingManager* rating = nullptr;
  CustomerManager* customers = nullptr;
  std::shared_ptr<SimInAppReview> review;
  RateCtrl* rate = nullptr;
};

TEST_F(RatingTest, OpeningPausesLightsEveryStarAndShowsTheContentOnceFadedIn) {
  rating->ActiveStar(0);
  ui->ActiveRating();
  EXPECT_TRUE(PromptShown());
  EXPECT_FALSE(rating->obj_popup.Get()->ActiveFlag());
  EXPECT_FALSE(rate->Can_open_rating());
  EXPECT_EQ(Scale(), 0);
  EXPECT_TRUE(MainPanelHidden());
  EXPECT_EQ(rating->Index(), 4);
  for (const auto& star : rating->list_star) EXPECT_TRUE(star.Get()->obj_star_icon.Get()->ActiveFlag());
  Settle();
  EXPECT_TRUE(rating->obj_popup.Get()->ActiveFlag());
  EXPECT_FLOAT_EQ(rating->rect_main.Get()->Scale().x, 1);

  rating->list_star[1].Get()->ClickMe();
  EXPECT_EQ(rating->Index(), 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rating->list_star[i].Get()->obj_star_icon.Get()->ActiveFlag(), i <= 1) << i;
}

TEST_F(RatingTest, SubmitStoresRatedAtOnceAndLaunchesTheReviewOnlyForTheTopTwoStars) {
  for (int index = 0; index < 5; ++index) {
    SCOPED_TRACE(index);
    PrefsOf(world.Services()).DeleteKey("Rated");
    const int launches = review->Launches();
    ui->ActiveRating();
    Settle();
    rating->list_star[index].Get()->ClickMe();
    rating->SubmitBtn();
    EXPECT_TRUE(Rated());
    // Each launch after the first asks for fresh information before it shows the dialog.
    Run(review->GetScript().request_delay + 0.1);
    const bool reviews = index >= 3;
    EXPECT_EQ(review->Launches(), launches + (reviews ? 1 : 0));
    // A low choice closes at once; a high one stays until the review has answered, with "Rated" stored already.
    EXPECT_EQ(PromptShown(), reviews);
    EXPECT_TRUE(Rated());
    SettleReview();
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(MainPanelHidden());
  }
  EXPECT_TRUE(services.links->Opened().empty());
}

TEST_F(RatingTest, TwoSubmitsBeforeTheReviewAnswersCloseThePromptOnce) {
  ui->ActiveRating();
  Settle();
  rating->SubmitBtn();
  rating->SubmitBtn();
  Frames(2);
  EXPECT_EQ(review->Launches(), 2);
  EXPECT_TRUE(Rated());
  EXPECT_TRUE(review->CloseDialog());
  Settle();
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(Scale(), 1);
  EXPECT_FALSE(MainPanelHidden());
  SettleReview();
  EXPECT_FALSE(PromptShown());
}

TEST_F(RatingTest, ClosingWithoutSubmittingLeavesThePromptForALaterRun) {
  PayCustomer(1);
  ASSERT_TRUE(PromptShown());
  CloseWithoutRating();
  EXPECT_FALSE(PromptShown());
  EXPECT_FALSE(Rated());
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(review->Launches(), 0);
}

TEST_F(RatingTest, InALaterRunTheFirstCustomersClaimOffersThePromptAndLaterOnesDoNot) {
  PayCustomer(1);
  EXPECT_TRUE(PromptShown());
  CloseWithoutRating();
  PayCustomer(2);
  PayCustomer(3);
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(Scale(), 1);
}

TEST_F(RatingTest, InTheFirstRunOnlyTheClaimAtCustomerIndexTwoOffersThePrompt) {
  FirstRun();
  PayCustomer(1);
  EXPECT_FALSE(PromptShown());
  PayCustomer(3);
  EXPECT_FALSE(PromptShown());
  EXPECT_TRUE(rate->Can_open_rating());
  PayCustomer(2);
  EXPECT_TRUE(PromptShown());
}

TEST_F(RatingTest, NoPromptOnceRatedNorAfterAChestOrACollectionClaim) {
  ui->EnableClaimMenu(40, ClaimBy::chest);
  claim->ClaimBtn();
  RunClaim();
  ui->EnableClaimMenu(40, ClaimBy::collection);
  claim->ClaimBtn();
  RunClaim();
  EXPECT_FALSE(PromptShown());
  RateCtrl::MarkRated(world.Services());
  PayCustomer(1);
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(Scale(), 1);
}

TEST_F(RatingTest, TheHubRunAloneClosesACustomersClaimWithoutAPrompt) {
  world.Destroy(&rate->GetNode());
  Frames(1);
  ASSERT_EQ(RateCtrl::Instance(), nullptr);
  const float before = SavedMoney();
  PayCustomer(1);
  EXPECT_FALSE(PromptShown());
  EXPECT_FALSE(ClaimShown());
  EXPECT_EQ(SavedMoney(), before + 40);
  EXPECT_EQ(Scale(), 1);
}

}  // namespace
}  // namespace tw::test
