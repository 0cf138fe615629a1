/*
 * Tests local notifications that are saved in a preferences store and shown as frames pass against
 * a clock set by hand. A scheduled notification leaves the schedule on the first frame at or after
 * its fire time, and is shown only if the permission was granted. A second service built on the
 * same store plays the part of a later run, which must find the schedule and the permission answer
 * again. The later tests put unreadable data in the store and check that it is moved to a backup
 * key or, where that fails, left as it was.
 */
#include "platform/services/device/stored_local_notifications.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/world_fixture.hpp"
#include "platform/prefs/memory_prefs.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/local_clock_zones.hpp"
#include "platform/services/memory/local_clock_manual.hpp"

namespace tw {
namespace {

// Spelled out here instead of taken from the service, so a change of the stored name shows up as a
// failure.
constexpr const char* kBackup = "sim_local_notifications_corrupt";

// Starts each test at 09:00 on 1 May 2024 with a service attached to the world. Moving the clock
// shows nothing by itself; a frame has to follow.
class StoredNotificationsTest : public test::WorldFixture {
 protected:
  StoredNotificationsTest() {
    // The service is never handed the clock directly, so it is published in the world before
    // Attach.
    world.Services().Provide<LocalClock>(clock);
    clock->SetLocal({2024, 5, 1, 9, 0, 0, 0});
    sim->Attach(world);
  }

  /// The store of the world now: a later run of the service reads it again.
  std::shared_ptr<PrefsStore> Store() const { return world.Services().Get<PrefsStore>(); }
  // Builds a notification for the given hour of the fixture's day. Equal arguments give equal
  // notifications, which lets tests compare a schedule read back from the store with a fresh call.
  LocalNotification At(const std::string& data, int hour) {
    return {
        "Title " + data,  "Text " + data, "smallicon", "largeicon", clock->Resolve({2024, 5, 1, hour, 0, 0, 0}), data,
        "default_channel"};
  }
  static std::vector<std::string> Data(const std::vector<LocalNotification>& list) {
    std::vector<std::string> out;
    for (const auto& n : list) out.push_back(n.intent_data);
    return out;
  }
  /// How many error lines contain `fragment`.
  int Errors(std::string_view fragment) const {
    const auto lines = log.Texts(LogLevel::Error);
    // Counts lines, so a line that holds the fragment twice still counts once.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& line) { return line.find(fragment) != line.npos; }));
  }
  // The default answer grants the request, but only on the following frame.
  void Grant() {
    sim->RequestPermission();
    Frames(1);
    ASSERT_EQ(sim->Permission(), NotificationPermission::Granted);
  }

  std::shared_ptr<ManualLocalClock> clock = std::make_shared<ManualLocalClock>(std::make_shared<TableTimeZone>(120), 0);
  // Store() can be called this early because the base class, and the world with it, is already
  // built.
  std::shared_ptr<StoredLocalNotifications> sim = std::make_shared<StoredLocalNotifications>(Store());
};

TEST_F(StoredNotificationsTest, KeepsTheScheduleInThePreferencesStore) {
  sim->Schedule(At("d0", 20));
  sim->Schedule(At("d1", 22));
  EXPECT_TRUE(PrefsOf(world.Services()).HasKey(StoredLocalNotifications::kStoreKey));

  // A later run reads the same schedule back, fire times included.
  StoredLocalNotifications next_run(Store());
  EXPECT_EQ(next_run.Scheduled(), (std::vector<LocalNotification>{At("d0", 20), At("d1", 22)}));
}

TEST_F(StoredNotificationsTest, ShowsEachNotificationWhenItsTimeComesOnlyWithThePermission) {
  Grant();
  sim->Schedule(At("d0", 20));
  sim->Schedule(At("d1", 22));
  // One millisecond before the fire time: nothing may be shown yet.
  clock->SetLocal({2024, 5, 1, 19, 59, 59, 999});
  Frames(1);
  EXPECT_TRUE(sim->Shown().empty());

  // A clock exactly at the fire time already counts as due.
  clock->SetLocal({2024, 5, 1, 20, 0, 0, 0});
  Frames(1);
  EXPECT_EQ(Data(sim->Shown()), std::vector<std::string>{"d0"});
  EXPECT_EQ(Data(sim->Scheduled()), std::vector<std::string>{"d1"});
  EXPECT_EQ(log.Count(LogLevel::Info, "Notification shown [d0]: Title d0 - Text d0"), 1);
}

TEST_F(StoredNotificationsTest, DropsDueNotificationsUnseenWithoutThePermission) {
  // The permission was never asked for here. A due notification is then removed for good, not held
  // until a later grant.
  sim->Schedule(At("d0", 20));
  clock->SetLocal({2024, 5, 1, 21, 0, 0, 0});
  Frames(1);
  EXPECT_TRUE(sim->Shown().empty());
  EXPECT_TRUE(sim->Scheduled().empty());
}

TEST_F(StoredNotificationsTest, CancelAllRemovesShownAndScheduled) {
  Grant();
  // One notification will be on show and the other still waiting, so CancelAll has something to
  // remove from both lists.
  sim->Schedule(At("d0", 10));
  sim->Schedule(At("d1", 22));
  Frames(1);
  clock->SetLocal({2024, 5, 1, 10, 0, 0, 0});
  Frames(1);
  ASSERT_EQ(sim->Shown().size(), 1u);
  sim->CancelAll();
  EXPECT_TRUE(sim->Shown().empty());
  EXPECT_TRUE(sim->Scheduled().empty());
  // A new service on the same store finds nothing, so the cancellation was saved as well.
  EXPECT_TRUE(StoredLocalNotifications(Store()).Scheduled().empty());
}

TEST_F(StoredNotificationsTest, PermissionIsPendingUntilAnswered) {
  struct Case {
    StoredLocalNotifications::PermissionAnswer answer;
    NotificationPermission after_a_frame;
  };
  for (const Case c : {Case{StoredLocalNotifications::PermissionAnswer::Grant, NotificationPermission::Granted},
                       Case{StoredLocalNotifications::PermissionAnswer::Deny, NotificationPermission::Denied},
                       Case{StoredLocalNotifications::PermissionAnswer::Wait, NotificationPermission::Pending}}) {
    world.Services().Provide<PrefsStore>(std::make_shared<MemoryPrefs>());  // a device never asked before
    auto scripted = std::make_shared<StoredLocalNotifications>(Store(), c.answer);
    scripted->Attach(world);
    EXPECT_EQ(scripted->Permission(), NotificationPermission::NotRequested);
    scripted->RequestPermission();
    scripted->RequestPermission();  // ignored while pending
    EXPECT_EQ(scripted->Permission(), NotificationPermission::Pending);
    EXPECT_EQ(scripted->PermissionRequests(), 1);
    // Grant and Deny are applied within these frames, while Wait has to stay pending however many
    // pass.
    Frames(3);
    EXPECT_EQ(scripted->Permission(), c.after_a_frame);
  }
  // This service is never attached to a world: the answer counts at the call, without a frame.
  auto waiting = std::make_shared<StoredLocalNotifications>(Store(), StoredLocalNotifications::PermissionAnswer::Wait);
  waiting->RequestPermission();
  waiting->AnswerPermission(false);
  EXPECT_EQ(waiting->Permission(), NotificationPermission::Denied);
}

TEST_F(StoredNotificationsTest, ThePlayersAnswerOutlivesTheRunAndACancel) {
  for (const bool granted : {true, false}) {
    world.Services().Provide<PrefsStore>(std::make_shared<MemoryPrefs>());
    {
      auto first_run =
          std::make_shared<StoredLocalNotifications>(Store(), StoredLocalNotifications::PermissionAnswer::Wait);
      // With Wait the request stays open, so the outcome comes from AnswerPermission alone.
      first_run->RequestPermission();
      first_run->AnswerPermission(granted);
      // Cancelling clears the notifications but must leave the saved permission answer in place.
      first_run->CancelAll();
    }
    // A later run that does not ask again still shows its notifications when the player had granted them.
    auto next_run = std::make_shared<StoredLocalNotifications>(Store());
    next_run->Attach(world);
    EXPECT_EQ(next_run->Permission(), granted ? NotificationPermission::Granted : NotificationPermission::Denied);
    // The first pass leaves the clock at 10:00; without this reset the second would schedule a
    // notification that is already due.
    clock->SetLocal({2024, 5, 1, 9, 0, 0, 0});
    next_run->Schedule(At("d0", 10));
    clock->SetLocal({2024, 5, 1, 10, 0, 0, 0});
    Frames(1);
    EXPECT_EQ(Data(next_run->Shown()), granted ? std::vector<std::string>{"d0"} : std::vector<std::string>{});
  }
}

TEST_F(StoredNotificationsTest, ATapHandsTheNotificationsDataBackOnce) {
  Grant();
  sim->Schedule(At("d0-1", 10));
  // Half an hour past the fire time: a notification whose moment was skipped is still shown on the
  // next frame.
  clock->SetLocal({2024, 5, 1, 10, 30, 0, 0});
  Frames(1);
  // Tapping something that is not on show is refused and leaves no data to take.
  EXPECT_FALSE(sim->Tap("d5"));
  EXPECT_EQ(sim->TakeTappedData(), std::nullopt);
  ASSERT_TRUE(sim->Tap("d0-1"));
  EXPECT_EQ(sim->TakeTappedData(), "d0-1");
  // Taking the data empties it, so one tap cannot be handled twice.
  EXPECT_EQ(sim->TakeTappedData(), std::nullopt);
  // The tap also removes the notification from those on show.
  EXPECT_TRUE(sim->Shown().empty());
}

TEST_F(StoredNotificationsTest, ADamagedStoreIsDroppedWithAWarningNamingTheKey) {
  // Valid JSON with a number where the title's text belongs, so the failure comes from the
  // record's shape and not from the parser.
  PrefsOf(world.Services()).SetString(StoredLocalNotifications::kStoreKey, R"({"scheduled":[{"title":5}]})");
  StoredLocalNotifications damaged(Store());
  EXPECT_TRUE(damaged.Scheduled().empty());
  EXPECT_TRUE(log.Contains("\"sim_local_notifications\" is unreadable"));
  // Building the service is enough to move the text away; nothing has been scheduled yet.
  EXPECT_FALSE(PrefsOf(world.Services()).HasKey(StoredLocalNotifications::kStoreKey));
  EXPECT_EQ(Store()->GetString(kBackup, ""), R"({"scheduled":[{"title":5}]})");
}

// Text that does not read is set aside, byte for byte, before the fresh schedule is written; text that holds no
// record at all is simply a first run.
TEST_F(StoredNotificationsTest, UnreadableTextIsKeptUnderTheBackupKeyAndTheScheduleStartsFresh) {
  struct Case {
    std::string text;
    bool kept;
  };
  // The first five hold something that cannot be read as a schedule: broken JSON, wrong types, the
  // wrong outer shape, and bytes that are not UTF-8. null and blank text hold no record, so
  // nothing is backed up or logged for them.
  for (const Case& c : std::vector<Case>{{"{bad", true},
                                         {R"({"scheduled":"d0"})", true},
                                         {R"({"scheduled":[{"fire_local_ms":"soon"}]})", true},
                                         {"[1]", true},
                                         {"\xff\xfe", true},
                                         {"null", false},
                                         {"  ", false}}) {
    SCOPED_TRACE(c.text);
    log.Clear();
    auto store = std::make_shared<MemoryPrefs>();
    store->SetString(StoredLocalNotifications::kStoreKey, c.text);
    StoredLocalNotifications next_run(store);
    EXPECT_TRUE(next_run.Scheduled().empty());
    next_run.Schedule(At("d1", 10));
    // Reading through another service shows that saving works again once the bad text is out of
    // the way.
    StoredLocalNotifications after(store);
    EXPECT_EQ(after.Scheduled(), (std::vector<LocalNotification>{At("d1", 10)}));
    EXPECT_EQ(store->GetString(kBackup, ""), c.kept ? c.text : "");
    EXPECT_EQ(Errors("kept under sim_local_notifications_corrupt,"), c.kept ? 1 : 0);
  }
}

// A store that cannot read the key, or cannot keep the unreadable text aside, must not lose it: the run keeps its
// schedule in memory and never writes over the stored text.
TEST_F(StoredNotificationsTest, TextThatCannotBeReadOrKeptAsideIsNeverWrittenOver) {
  // A store that works normally except that it refuses to write the backup key.
  class NoBackups : public MemoryPrefs {
   protected:
    bool Store(std::string_view key, const PrefValue& value) override {
      // key is a string_view, so this compares the text and not the pointers. False reports that
      // the write did not happen.
      return key != kBackup && MemoryPrefs::Store(key, value);
    }
  };
  auto other_kind = std::make_shared<MemoryPrefs>();
  // The key exists but holds a number, so there is no text to read or to copy aside.
  other_kind->SetInt(StoredLocalNotifications::kStoreKey, 7);
  auto no_backups = std::make_shared<NoBackups>();
  no_backups->SetString(StoredLocalNotifications::kStoreKey, "{bad");
  for (const std::shared_ptr<PrefsStore>& store :
       {std::shared_ptr<PrefsStore>(other_kind), std::shared_ptr<PrefsStore>(no_backups)}) {
    log.Clear();
    auto run = std::make_shared<StoredLocalNotifications>(store);
    run->Attach(world);
    run->Schedule(At("d0", 10));
    // Scheduling and the permission answer both normally lead to a save, so two ways of
    // overwriting the stored value are tried.
    run->RequestPermission();
    Frames(1);
    EXPECT_EQ(run->Scheduled(), (std::vector<LocalNotification>{At("d0", 10)})) << "the run goes on in memory";
    EXPECT_EQ(run->Permission(), NotificationPermission::Granted);
    // The error is logged once for the run, not once for each save that is skipped.
    EXPECT_EQ(Errors("this run does not save it"), 1);
    EXPECT_FALSE(store->HasKey(kBackup));
  }
  // Checked after both runs: each store still holds exactly what it held before.
  EXPECT_EQ(other_kind->GetInt(StoredLocalNotifications::kStoreKey, 0), 7);
  EXPECT_EQ(no_backups->GetString(StoredLocalNotifications::kStoreKey, ""), "{bad");
}

TEST_F(StoredNotificationsTest, AStoredFireTimeOutsideTheClocksRangeMakesTheStoreUnreadable) {
  sim->Schedule(At("d1", 10));
  const std::string good = Store()->GetString(StoredLocalNotifications::kStoreKey, "");
  // The first two are the ends of the signed 64-bit range. The third is far closer to zero but
  // still outside what the clock accepts, so a check for overflow alone would let it through.
  for (const char* millis : {"-9223372036854775808", "9223372036854775807", "-62135596800001"}) {
    SCOPED_TRACE(millis);
    log.Clear();
    std::string text = good;
    const std::string key = "\"fire_local_ms\":";
    // Points just past the colon. The replacement runs up to the next comma, so it needs another
    // member to follow the fire time; the rest of the text stays valid and only the number is at
    // fault.
    const auto at = text.find(key) + key.size();
    text.replace(at, text.find(',', at) - at, millis);
    // Each pass starts again from the good text, because reading the damaged one removes the key.
    Store()->SetString(StoredLocalNotifications::kStoreKey, text);
    StoredLocalNotifications stored(Store());
    EXPECT_TRUE(stored.Scheduled().empty());
    EXPECT_TRUE(log.Contains("\"sim_local_notifications\" is unreadable"));
    EXPECT_FALSE(Store()->HasKey(StoredLocalNotifications::kStoreKey));
    EXPECT_TRUE(log.Contains("kept under sim_local_notifications_corrupt"));
  }
}

// Registering may happen on every run, so the same channel given twice must not pile up in the
// list.
TEST_F(StoredNotificationsTest, RegisteringAChannelTwiceKeepsOne) {
  sim->RegisterChannel({"default_channel", "Default Channel", "Generic notifications", 3});
  sim->RegisterChannel({"default_channel", "Default Channel", "Generic notifications", 3});
  EXPECT_EQ(sim->Channels(),
            (std::vector<NotificationChannel>{{"default_channel", "Default Channel", "Generic notifications", 3}}));
}

}  // namespace
}  // namespace tw
