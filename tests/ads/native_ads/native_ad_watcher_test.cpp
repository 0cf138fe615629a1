/*
 * Exercises the watcher that keeps a native ad panel supplied: it asks its holder for an ad, shows
 * the ad once loaded, stamps the load time in the prefs under the panel's tag, and hides the view
 * on failure or time-out. Tests script the simulated service per tag, or hand an answer straight
 * to the holder with Deliver, and call CheckAndEnsureAd where the game would after a popup closes.
 * That call is the sole way back after a failure or time-out, as the watcher does not retry by
 * itself.
 */
#include "ads/native_ads/native_ad_watcher.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "ads/native_ads/native_ad_panel.hpp"
#include "native_fixture.hpp"
#include "platform/core/node.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"

namespace tw::test {
namespace {

constexpr const char* kFetchNotLoaded = "[Ad] Fetching… reason=not_loaded";
constexpr const char* kFetchStale = "[Ad] Fetching… reason=stale";
constexpr const char* kTimeout = "[Ad] Load timeout → show placeholder or retry";

class WatcherTest : public NativeFixture {
 protected:
  /// The panel "Main" for the tag "main"; it fetches before its first frame.
  void Build() {
    watcher = BuildNativeAdPanel(world, nullptr, "Main", "main");
    holder = watcher->nativeAdHolder.Get();
  }
  /// Builds the panel and lets its first fetch load, then forgets the log.
  void BuildLoaded() {
    Build();
    Run(0.5);
    // A failed ASSERT leaves this helper but not the test that called it, so later failures in
    // such a test may merely follow from this one.
    ASSERT_TRUE(holder->IsLoaded());
    log.Clear();
  }
  CanvasGroup* Group() const { return holder->adView.Get()->GetComponent<CanvasGroup>(); }
  // Hidden and Shown are not opposites: each needs the holder's flag, the alpha and the raycast
  // blocking to agree, so a half-applied state fails both.
  bool Hidden() const { return holder->IsHidden() && Group()->Alpha() == 0 && !Group()->blocks_raycasts; }
  bool Shown() const { return !holder->IsHidden() && Group()->Alpha() == 1 && Group()->blocks_raycasts; }
  int Logged(LogLevel level, const char* text) const { return log.Count(level, text); }

  NativeAdWatcher* watcher = nullptr;
  NativeAdHolder* holder = nullptr;
};

TEST_F(WatcherTest, FirstStartFetchesThenShowsTheAdAndStampsItsLoad) {
  service->ScriptCreative("main", Creative("Sea Words"));
  Build();
  EXPECT_EQ(Logged(LogLevel::Info, kFetchNotLoaded), 0) << "the fetch waits for the first frame";
  Frames(1);
  EXPECT_EQ(Logged(LogLevel::Info, kFetchNotLoaded), 1);
  EXPECT_TRUE(watcher->IsPendingShow());
  // No stamp is written when the fetch starts; it appears with the load.
  EXPECT_FALSE(PrefsOf(world.Services()).HasKey("main"));
  Run(0.5);
  ASSERT_TRUE(holder->IsLoaded());
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(watcher->IsPendingShow());
  EXPECT_FALSE(watcher->IsTimeoutRunning());
  EXPECT_EQ(holder->headline.Get()->text, "Sea Words");
  const float stamp = PrefsOf(world.Services()).GetFloat("main", -1);
  EXPECT_GT(stamp, 0.2f);
  // The clock is narrowed to float because the stamp is stored as one; against the double, a
  // rounded-up stamp could look later than now.
  EXPECT_LE(stamp, static_cast<float>(world.GetTime().real_time_since_startup));
  EXPECT_EQ(Logged(LogLevel::Error, "OnAdLoaded main"), 1);
  EXPECT_EQ(Logged(LogLevel::Error, "AdView"), 1) << "the ad view by its object's name";
}

TEST_F(WatcherTest, TheLoadLineGivesTheStampInItsShortestForm) {
  Silent("main");
  Build();
  // Quarter seconds are exact in binary, so the sum is exactly 12.5 and the logged number has no
  // rounding tail. The time-out has passed by now, which does not stop the late load from being
  // stamped.
  Run(12.5, 0.25);  // exactly 50 frames of a quarter second
  holder->Deliver(NativePanelAnswer{Creative(), {}});
  EXPECT_EQ(PrefsOf(world.Services()).GetFloat("main", -1), 12.5f);
  EXPECT_EQ(Logged(LogLevel::Info, "[Ad] Loaded tag=main at 12.5"), 1);
}

TEST_F(WatcherTest, AFreshAdIsOnlyUnhiddenAndAStaleOneIsFetchedAgain) {
  struct Case {
    double age;
    bool fetches;
  };
  BuildLoaded();
  // The two ages lie on either side of the point where an ad goes stale.
  for (const Case c : {Case{10, false}, Case{16, true}}) {
    SCOPED_TRACE(c.age);
    log.Clear();
    // Restamped to now, so that the age in each case is counted from here and not from an earlier
    // load.
    PrefsOf(world.Services()).SetFloat("main", static_cast<float>(world.GetTime().real_time_since_startup));
    holder->HideAd();  // a popup opened
    const int fetches = holder->FetchRequests();
    Run(c.age);
    watcher->CheckAndEnsureAd();  // the popup closed
    EXPECT_EQ(holder->FetchRequests() - fetches, c.fetches ? 1 : 0);
    EXPECT_EQ(Logged(LogLevel::Info, kFetchStale), c.fetches ? 1 : 0) << "the old ad still counts as loaded";
    EXPECT_EQ(Shown(), !c.fetches) << "a stale ad shows once its replacement loads";
    Run(0.5);
    EXPECT_TRUE(Shown());
  }
}

TEST_F(WatcherTest, AStampAheadOfThisRunsClockNeverCountsAsStale) {
  BuildLoaded();
  // The age comes out negative, near -5000 s, so it can never pass the stale limit. An ad stamped
  // in this run would be stale after the 20 s below.
  PrefsOf(world.Services()).SetFloat("main", 5000);  // from a longer earlier run
  holder->HideAd();
  Run(20);
  watcher->CheckAndEnsureAd();
  EXPECT_TRUE(Shown()) << "loaded and not stale: only unhidden";
  // With the stamp still ahead of the clock, clearing this flag is enough to cause a fetch, and
  // its reason is not_loaded, not stale.
  holder->SetLoaded(false);
  PrefsOf(world.Services()).SetFloat("main", 5000);
  watcher->CheckAndEnsureAd();
  EXPECT_EQ(Logged(LogLevel::Info, kFetchNotLoaded), 1) << "the loaded flag alone decides";
}

TEST_F(WatcherTest, AFetchWithoutAnAnswerTimesOutAfterEightSecondsOfRealTime) {
  Silent("main");
  Build();
  Frames(1);
  world.SetTimeScale(0);  // a popup has paused the game: the time-out still runs
  // 7.9 s and then 0.2 s more put the eight-second mark between the two checks.
  Run(7.9);
  EXPECT_EQ(Logged(LogLevel::Warning, kTimeout), 0);
  EXPECT_TRUE(watcher->IsTimeoutRunning());
  Run(0.2);
  EXPECT_EQ(Logged(LogLevel::Warning, kTimeout), 1);
  EXPECT_TRUE(Hidden());
  EXPECT_FALSE(watcher->IsPendingShow());
  EXPECT_FALSE(watcher->IsTimeoutRunning());
  Run(30);
  EXPECT_EQ(holder->FetchRequests(), 1) << "no retry of its own";
}

TEST_F(WatcherTest, ASecondCheckDuringASlowFetchRestartsTheTimeOut) {
  Silent("main");
  Build();
  Frames(1);
  // The first time-out would fire at 8 s, which is 3 s into the 7.9 s run below; the silence there
  // shows that the second check replaced it.
  Run(5);
  watcher->CheckAndEnsureAd();
  EXPECT_EQ(holder->FetchRequests(), 2) << "asked to fetch again";
  Run(7.9);
  EXPECT_EQ(Logged(LogLevel::Warning, kTimeout), 0) << "the first time-out was stopped";
  Run(0.2);
  EXPECT_EQ(Logged(LogLevel::Warning, kTimeout), 1);
}

TEST_F(WatcherTest, AFetchThatNeverAnswersDoesNotStallTheNextCheck) {
  Silent("main");
  Build();
  Frames(1);
  Run(8.2);
  ASSERT_EQ(Logged(LogLevel::Warning, kTimeout), 1);
  behaviour->Script("main", SimUnitScript{});  // the network answers again
  watcher->CheckAndEnsureAd();                 // the next popup closed
  Run(0.5);
  EXPECT_EQ(service->LoadRequests("main"), 2) << "the lost fetch is not waited for";
  ASSERT_TRUE(holder->IsLoaded());
  EXPECT_TRUE(Shown());
}

TEST_F(WatcherTest, OnlyTheAnswerToTheLatestFetchCounts) {
  BuildLoaded();
  holder->SetLoaded(false);
  Fail("main", "No fill.");
  watcher->CheckAndEnsureAd();
  // Scripted before the failure has come back. By 0.5 s the failure would have arrived and been
  // logged; the second load needs a full second.
  behaviour->Script("main", SimUnitScript{.load_delay = 1});
  watcher->CheckAndEnsureAd();  // asks again before the failure has arrived
  Run(0.5);
  EXPECT_EQ(Logged(LogLevel::Warning, "[Ad] Failed: No fill."), 0) << "the older fetch was replaced";
  EXPECT_TRUE(watcher->IsPendingShow());
  Run(1);
  EXPECT_TRUE(holder->IsLoaded());
  EXPECT_TRUE(Shown());
}

TEST_F(WatcherTest, ALoadAfterTheTimeOutIsStampedButLeftHiddenUntilTheNextCheck) {
  Silent("main");
  Build();
  Frames(1);
  Run(8.2);
  ASSERT_TRUE(Hidden());
  // Switched off by hand so that the delivery below has something to activate.
  holder->adView.Get()->SetActive(false);
  holder->Deliver(NativePanelAnswer{Creative(), {}});
  EXPECT_TRUE(PrefsOf(world.Services()).HasKey("main"));
  EXPECT_TRUE(holder->adView.Get()->ActiveFlag()) << "the ad view is activated";
  EXPECT_TRUE(Hidden()) << "but not unhidden: nothing waited for it any more";
  watcher->CheckAndEnsureAd();
  EXPECT_TRUE(Shown()) << "fresh now, so the next check shows it";
}

TEST_F(WatcherTest, AFailureReportHidesTheAdKeepsTheLoadedFlagAndWaitsForTheNextCheck) {
  BuildLoaded();
  Fail("main", "No fill.");
  // The ad from BuildLoaded is fresh, so without this the check would merely unhide it and no
  // fetch would be made to fail.
  holder->SetLoaded(false);
  watcher->CheckAndEnsureAd();
  Run(0.5);
  EXPECT_EQ(Logged(LogLevel::Warning, "[Ad] Failed: No fill."), 1);
  EXPECT_TRUE(Hidden());
  EXPECT_FALSE(watcher->IsPendingShow());
  EXPECT_FALSE(watcher->IsTimeoutRunning());
  EXPECT_EQ(Logged(LogLevel::Warning, kTimeout), 0);
  Run(20);
  // One fetch from BuildLoaded and one from the check above; the failure adds none in the
  // following 20 s.
  EXPECT_EQ(holder->FetchRequests(), 2);
  holder->Deliver(NativePanelAnswer{std::nullopt, ""});
  EXPECT_EQ(Logged(LogLevel::Warning, "[Ad] Failed: "), 1) << "a report without an error";
}

TEST_F(WatcherTest, ReportsRaisedOnTheServicesThreadAreHandledOnTheMainLoop) {
  Build();
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id handled;
  // Listens on the same event as the watcher, so the thread noted here is the one on which load
  // reports are handed out.
  holder->AdLoaded.Add([&](NativeAdHolder&, const NativeAdLoadReport&) { handled = std::this_thread::get_id(); });
  Run(0.5);
  ASSERT_TRUE(holder->IsLoaded());
  EXPECT_EQ(handled, main);
}

TEST_F(WatcherTest, ACheckOnAnInactivePanelActivatesItAndStartsTheTimeOut) {
  Silent("main");
  Build();
  Frames(1);
  holder->GetNode().SetActive(false);  // a closed panel: its routine is gone with it
  EXPECT_FALSE(watcher->IsTimeoutRunning());
  // The holder's object has to be activated before the time-out starts, since a routine cannot
  // start on an inactive one; the log check below would catch the wrong order.
  watcher->CheckAndEnsureAd();
  EXPECT_TRUE(holder->GetNode().ActiveFlag());
  EXPECT_TRUE(watcher->IsTimeoutRunning());
  EXPECT_FALSE(log.Contains("routine not started"));
}

TEST_F(WatcherTest, AWatcherPointedAtAnotherObjectsHolderIsRefused) {
  Node* other = world.CreateNode("Other");
  auto* foreign = other->AddComponent<NativeAdHolder>();
  foreign->tag = "other";
  Node* node = world.CreateNode("Main");
  // Kept inactive while it is wired, so the watcher already has the foreign reference when it is
  // enabled and checks it.
  node->SetActive(false);
  node->AddComponent<NativeAdHolder>()->tag = "main";
  auto* refused = node->AddComponent<NativeAdWatcher>();
  refused->nativeAdHolder = Handle<NativeAdHolder>(foreign);
  node->SetActive(true);
  Run(1);
  EXPECT_TRUE(log.Contains("nativeAdHolder is not the holder on its own object"));
  EXPECT_EQ(foreign->FetchRequests(), 0);
  // The watcher drops the reference, so later calls cannot reach the foreign holder through it.
  EXPECT_FALSE(refused->nativeAdHolder);
  foreign->Deliver(NativePanelAnswer{Creative(), {}});
  EXPECT_FALSE(PrefsOf(world.Services()).HasKey("other")) << "not listening to the other holder either";
}

TEST_F(WatcherTest, ADestroyedWatcherNoLongerHearsItsHolder) {
  Silent("main");
  Build();
  Frames(1);
  world.Destroy(watcher);
  Frames(1);
  // The handler must be removed from the event, not just left without effect, or the holder would
  // go on collecting dead entries.
  EXPECT_EQ(holder->AdLoaded.Count(), 0u);
  holder->Deliver(NativePanelAnswer{Creative(), {}});
  EXPECT_FALSE(PrefsOf(world.Services()).HasKey("main"));
}

}  // namespace
}  // namespace tw::test
