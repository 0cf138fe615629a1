#include "platform/services/device/stored_local_notifications.hpp"

#include <gtest/gtest.h>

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

class StoredNotificationsTest : public test::WorldFixture {
 protected:
  StoredNotificationsTest() {
    world.Services().Provide<LocalClock>(clock);
    clock->SetLocal({2024, 5, 1, 9, 0, 0, 0});
    sim->Attach(world);
  }

  /// The store of the world now: a later run of the service reads it again.
  std::shared_ptr<PrefsStore> Store() const { return world.Services().Get<PrefsStore>(); }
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
  void Grant() {
    sim->RequestPermission();
    Frames(1);
    ASSERT_EQ(sim->Permission(), NotificationPermission::Granted);
  }

  std::shared_ptr<ManualLocalClock> clock = std::make_shared<ManualLocalClock>(std::make_shared<TableTimeZone>(120), 0);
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
  clock->SetLocal({2024, 5, 1, 19, 59, 59, 999});
  Frames(1);
  EXPECT_TRUE(sim->Shown().empty());

  clock->SetLocal({2024, 5, 1, 20, 0, 0, 0});
  Frames(1);
  EXPECT_EQ(Data(sim->Shown()), std::vector<std::string>{"d0"});
  EXPECT_EQ(Data(sim->Scheduled()), std::vector<std::string>{"d1"});
  EXPECT_EQ(log.Count(LogLevel::Info, "Notification shown [d0]: Title d0 - Text d0"), 1);
}

TEST_F(StoredNotificationsTest, DropsDueNotificationsUnseenWithoutThePermission) {
  sim->Schedule(At("d0", 20));
  clock->SetLocal({2024, 5, 1, 21, 0, 0, 0});
  Frames(1);
  EXPECT_TRUE(sim->Shown().empty());
  EXPECT_TRUE(sim->Scheduled().empty());
}

TEST_F(StoredNotificationsTest, CancelAllRemovesShownAndScheduled) {
  Grant();
  sim->Schedule(At("d0", 10));
  sim->Schedule(At("d1", 22));
  Frames(1);
  clock->SetLocal({2024, 5, 1, 10, 0, 0, 0});
  Frames(1);
  ASSERT_EQ(sim->Shown().size(), 1u);
  sim->CancelAll();
  EXPECT_TRUE(sim->Shown().empty());
  EXPECT_TRUE(sim->Scheduled().empty());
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
    Frames(3);
    EXPECT_EQ(scripted->Permission(), c.after_a_frame);
  }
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
      first_run->RequestPermission();
      first_run->AnswerPermission(granted);
      first_run->CancelAll();
    }
    // A later run that does not ask again still shows its notifications when the player had granted them.
    auto next_run = std::make_shared<StoredLocalNotifications>(Store());
    next_run->Attach(world);
    EXPECT_EQ(next_run->Permission(), granted ? NotificationPermission::Granted : NotificationPermission::Denied);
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
  clock->SetLocal({2024, 5, 1, 10, 30, 0, 0});
  Frames(1);
  EXPECT_FALSE(sim->Tap("d5"));
  EXPECT_EQ(sim->TakeTappedData(), std::nullopt);
  ASSERT_TRUE(sim->Tap("d0-1"));
  EXPECT_EQ(sim->TakeTappedData(), "d0-1");
  EXPECT_EQ(sim->TakeTappedData(), std::nullopt);
  EXPECT_TRUE(sim->Shown().empty());
}

TEST_F(StoredNotificationsTest, ADamagedStoreIsDroppedWithAWarningNamingTheKey) {
  PrefsOf(world.Services()).SetString(StoredLocalNotifications::kStoreKey, R"({"scheduled":[{"title":5}]})");
  StoredLocalNotifications damaged(Store());
  EXPECT_TRUE(damaged.Scheduled().empty());
  EXPECT_TRUE(log.Contains("\"sim_local_notifications\" is unreadable"));
  EXPECT_FALSE(PrefsOf(world.Services()).HasKey(StoredLocalNotifications::kStoreKey));
}

TEST_F(StoredNotificationsTest, AStoredFireTimeOutsideTheClocksRangeMakesTheStoreUnreadable) {
  sim->Schedule(At("d1", 10));
  const std::string good = Store()->GetString(StoredLocalNotifications::kStoreKey, "");
  for (const char* millis : {"-9223372036854775808", "9223372036854775807", "-62135596800001"}) {
    SCOPED_TRACE(millis);
    log.Clear();
    std::string text = good;
    const std::string key = "\"fire_local_ms\":";
    const auto at = text.find(key) + key.size();
    text.replace(at, text.find(',', at) - at, millis);
    Store()->SetString(StoredLocalNotifications::kStoreKey, text);
    StoredLocalNotifications stored(Store());
    EXPECT_TRUE(stored.Scheduled().empty());
    EXPECT_TRUE(log.Contains("\"sim_local_notifications\" is unreadable"));
    EXPECT_FALSE(Store()->HasKey(StoredLocalNotifications::kStoreKey));
  }
}

TEST_F(StoredNotificationsTest, RegisteringAChannelTwiceKeepsOne) {
  sim->RegisterChannel({"default_channel", "Default Channel", "Generic notifications", 3});
  sim->RegisterChannel({"default_channel", "Default Channel", "Generic notifications", 3});
  EXPECT_EQ(sim->Channels(),
            (std::vector<NotificationChannel>{{"default_channel", "Default Channel", "Generic notifications", 3}}));
}

}  // namespace
}  // namespace tw
