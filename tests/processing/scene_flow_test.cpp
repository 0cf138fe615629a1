/*
 * Follows the processing scene from arrival to the start of cooking, including the paths where the
 * fish or its template is absent. The ordinary cases take a fish from the bag through the
 * fixture's steps, while the two odd ones register a further scene whose manager is altered right
 * after placement. Waits are in game seconds and have to outlast the animation whose end state is
 * checked.
 */
#include <gtest/gtest.h>

#include "platform/render/camera2d.hpp"
#include "platform/render/material.hpp"
#include "platform/ui/button.hpp"
#include "processing/done_scaling_button.hpp"
#include "processing_fixture.hpp"

namespace tw::test {
namespace {

class SceneFlow : public ProcessingFixture {
 protected:
  /// A processing scene whose editor fish is `fish`, or none at all.
  void EnterWithPreset(std::shared_ptr<const FishItem> fish, bool keep_default) {
    // The lambda captures by value because it runs later, during the load. It edits the manager
    // before the two frames below let the scene start.
    world.Scenes().Register(3, "Preset", [fish, keep_default](World& w) {
      content::PlaceProcessing(w, content::DefaultAssetsDir());
      ScalingSceneManager* manager = w.FindComponent<ScalingSceneManager>();
      manager->presetFish = fish;
      // With the fallback removed as well, a null preset and an empty bag leave the manager with
      // no fish at all.
      if (!keep_default) manager->defaultFish.reset();
    });
    ASSERT_TRUE(world.LoadSceneNow(3));
    Frames(2);
  }
};

TEST_F(SceneFlow, ArrivalSetsTheCameraCountsTheFishAndSweepsTheShineOnceScalingEnds) {
  StartHub();
  AddCaught(SpeciesNamed("Tuna"));
  EnterProcessing();
  EXPECT_EQ(Camera2D::Main(world)->orthographic_size, SpeciesNamed("Tuna")->camSize);
  EXPECT_EQ(DataGameManager::Instance()->GetCountFishScaled(), 1);
  EXPECT_TRUE(Scene().obj_done_button.Get()->ActiveFlag()) << "shown when the fish has moved in";
  EXPECT_EQ(Scene().mat_fish_scale->GetFloat(kMaterialShinePosition), 1);
  // Each live scale counts for six, so a fish with ten scales would report 60.
  EXPECT_EQ(Scene().GetNumOfScales(), 6.0f * static_cast<float>(LiveScales().size()));
  ScrapeAll();
  EXPECT_EQ(Scene().scalingState, ScalingState::burn);
  Run(2.1);
  EXPECT_EQ(Scene().mat_fish_scale->GetFloat(kMaterialShinePosition), -1);
}

TEST_F(SceneFlow, TheTutorialHintShowsAtStepFiveAndCookingStoresSix) {
  // The step is stored before any scene loads, so whatever reads it at start finds 5.
  store->SetInt("Tutorial", 5);
  StartHub();
  AddCaught(Species(0));
  EnterProcessing();
  EXPECT_TRUE(Scene().obj_tut.Get()->ActiveFlag());
  ScrapeAll();
  Run(2.1);
  EXPECT_FALSE(Scene().obj_tut.Get()->ActiveFlag());
  EXPECT_EQ(store->GetInt("Tutorial", 0), 6);
}

TEST_F(SceneFlow, AFishWithoutItsTemplateIsNotCountedAndOnlyTheDoneButtonLeadsOn) {
  StartHub();
  // A copy is altered, which keeps the shared authored species usable for other tests.
  auto broken = std::make_shared<FishItem>(*Species(0));
  broken->scalingPrefab = "no_such_template";
  EnterWithPreset(broken, true);
  EXPECT_TRUE(log.Contains("The processing template of"));
  EXPECT_EQ(DataGameManager::Instance()->GetCountFishScaled(), 0);
  ASSERT_TRUE(Scene().obj_done_button.Get()->ActiveFlag());
  Scene().obj_done_button.Get()->GetComponent<DoneScalingButton>()->OnDoneButtonClick();
  Run(2.2);
  EXPECT_TRUE(Bar().button_burn.Get()->Interactable()) << "the bar came up and the pan is ready";
}

TEST_F(SceneFlow, NoFishAtAllIsAWarningAndAnEmptyWriteBack) {
  StartHub();
  EnterWithPreset(nullptr, false);
  EXPECT_TRUE(log.Contains("No fish found in inventory. Using default fish for testing."));
  Scene().obj_done_button.Get()->GetComponent<DoneScalingButton>()->OnDoneButtonClick();
  Run(2.6);
  Scene().SetFishScaledValue();
  EXPECT_TRUE(Inventory().GetScaledFishList().empty());
}

}  // namespace
}  // namespace tw::test
