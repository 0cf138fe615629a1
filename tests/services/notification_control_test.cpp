/*
 * Runs NotificationControl in a headless world with a manual clock and reads back what it left in
 * the notification service. A start cancels what was there, sets up the channel, waits two seconds
 * of game time and then schedules a series reaching sixty days ahead. The permission question runs
 * beside that wait and keeps its own counter in the prefs. Tests set the clock before the start,
 * because the start's local date and hour decide the series.
 */
#include "services/notification_control.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/prefs_of.hpp"
#include "services/my_notification.hpp"
#include "services/player_services_fixture.hpp"

namespace tw {
namespace {

using test::Civil;

// Adds ways to start the control and read its schedule to the shared fixture. The world, clock and
// notification store live for one whole test, so several starts in a test see what the earlier
// ones left behind.
class NotificationControlTest : public test::PlayerServicesFixture {
 protected:
  // The lists are filled after the component is added but before the first frame runs, so the
  // control finds them when it starts. The returned reference is good until the node is destroyed.
  NotificationControl& Start(std::vector<std::string> titles = {"T0", "T1", "T2"},
                             std::vector<std::string> texts = {"X0", "X1", "X2"}) {
    auto* control = world.CreateNode("NotificationControl")->AddComponent<NotificationControl>();
    control->txtTitle = std::move(titles);
    control->txtDes = std::move(texts);
    Frames(1);
    return *control;
  }
  /// A start, its two seconds, and the node gone again: one launch of the loading scene.
  void Launch() {
    NotificationControl& control = Start();
    // Just past the two-second wait, so the series is in place before the node goes.
    Run(2.1);
    world.Destroy(&control.GetNode());
    Frames(1);
  }
  // Drops the UTC offset, so tests that care about it compare fire_time themselves.
  std::vector<std::pair<std::string, std::string>> IdsAndTimes() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const LocalNotification& n : notifications->Scheduled())
      out.emplace_back(n.intent_data, n.fire_time.civil.ToText());
    return out;
  }
};

TEST_F(NotificationControlTest, SchedulesTheSixtyDaySeriesAtItsTimesOfDay) {
  clock->SetLocal(Civil(2024, 5, 1, 7, 30));
  Start();
  Run(2.1);
  // Days count from the start's date: from 1 May, d30 falls on 31 May and d60 on 30 June. Days 2,
  // 3 and 5 have a morning entry alone, while the later days have three. The d1-1 entry ends in
  // .805 where the other noon entries end in .800.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"d0", "2024-05-01T12:00:28.800"},    {"d0-1", "2024-05-01T20:00:00.000"},  {"d1", "2024-05-02T08:00:00.000"},
      {"d1-1", "2024-05-02T12:00:28.805"},  {"d1-2", "2024-05-02T20:00:00.000"},  {"d2", "2024-05-03T08:00:00.000"},
      {"d3", "2024-05-04T08:00:00.000"},    {"d5", "2024-05-06T08:00:00.000"},    {"d7", "2024-05-08T08:00:00.000"},
      {"d7-1", "2024-05-08T12:00:28.800"},  {"d7-2", "2024-05-08T20:00:00.000"},  {"d14", "2024-05-15T08:00:00.000"},
      {"d14-1", "2024-05-15T12:00:28.800"}, {"d14-2", "2024-05-15T20:00:00.000"}, {"d21", "2024-05-22T08:00:00.000"},
      {"d21-1", "2024-05-22T12:00:28.800"}, {"d21-2", "2024-05-22T20:00:00.000"}, {"d30", "2024-05-31T08:00:00.000"},
      {"d30-1", "2024-05-31T12:00:28.800"}, {"d30-2", "2024-05-31T20:00:00.000"}, {"d40", "2024-06-10T08:00:00.000"},
      {"d40-1", "2024-06-10T12:00:28.800"}, {"d40-2", "2024-06-10T20:00:00.000"}, {"d50", "2024-06-20T08:00:00.000"},
      {"d50-1", "2024-06-20T12:00:28.800"}, {"d50-2", "2024-06-20T20:00:00.000"}, {"d60", "2024-06-30T08:00:00.000"},
      {"d60-1", "2024-06-30T12:00:28.800"}, {"d60-2", "2024-06-30T20:00:00.000"},
  };
  EXPECT_EQ(IdsAndTimes(), expected);
  for (const LocalNotification& n : notifications->Scheduled()) {
    // Title and text come from the same drawn entry.
    ASSERT_EQ(n.title.size(), 2u);
    // The digit after the T in the title must reappear after the X in the text: T1 goes with X1.
    EXPECT_EQ(n.text, "X" + n.title.substr(1)) << n.intent_data;
    EXPECT_EQ(n.small_icon, "smallicon");
    EXPECT_EQ(n.large_icon, "largeicon");
    EXPECT_EQ(n.channel_id, "default_channel");
    EXPECT_EQ(n.fire_time.offset_minutes, 120);
  }
}

TEST_F(NotificationControlTest, TheHourOfTheStartDecidesTodaysNotifications) {
  struct Case {
    int hour;
    int minute;
    size_t count;
    const char* first_id;
    const char* first_time;
  };
  // A start before 09:00 still gets today's noon and evening entries, 29 in total. From 09:00 noon
  // is dropped, leaving 28, and from 15:00 the evening goes too, leaving 27. The id d0 belongs to
  // the first entry left today, not to a fixed hour: at 09:00 it moves to 20:00.
  const Case cases[] = {
      {0, 30, 29, "d0", "2024-05-01T12:00:28.800"},  {7, 30, 29, "d0", "2024-05-01T12:00:28.800"},
      {8, 59, 29, "d0", "2024-05-01T12:00:28.800"},  {9, 0, 28, "d0", "2024-05-01T20:00:00.000"},
      {14, 59, 28, "d0", "2024-05-01T20:00:00.000"}, {15, 0, 27, "d1", "2024-05-02T08:00:00.000"},
      {23, 59, 27, "d1", "2024-05-02T08:00:00.000"},
  };
  for (const Case& c : cases) {
    clock->SetLocal(Civil(2024, 5, 1, c.hour, c.minute));
    NotificationControl& control = Start();
    Run(2.1);
    const auto scheduled = IdsAndTimes();
    // Each start replaces the series of the case before, so this counts one start's entries and
    // not a running total.
    ASSERT_EQ(scheduled.size(), c.count) << c.hour << ":" << c.minute;
    EXPECT_EQ(scheduled.front(), (std::pair<std::string, std::string>{c.first_id, c.first_time}));
    world.Destroy(&control.GetNode());
    Frames(1);
  }
}

TEST_F(NotificationControlTest, FireTimesKeepTheirTimeOfDayAcrossDaylightSavingChanges) {
  struct Case {
    CivilDateTime start;
    const char* id;
    CivilDateTime fire;
    int offset;
  };
  // Fire times must be built from the calendar date and resolved in the zone. Adding 24 hours to
  // 08:00 winter time on 30 March would give 09:00 summer time on the 31st instead of 08:00.
  const Case cases[] = {
      // The day before the clocks spring forward: today in winter time, tomorrow at 08:00 summer time.
      {Civil(2024, 3, 30, 7, 30), "d0", Civil(2024, 3, 30, 12, 0, 28, 800), 60},
      {Civil(2024, 3, 30, 7, 30), "d1", Civil(2024, 3, 31, 8), 120},
      {Civil(2024, 3, 30, 7, 30), "d1-1", Civil(2024, 3, 31, 12, 0, 28, 805), 120},
      {Civil(2024, 3, 30, 7, 30), "d60-2", Civil(2024, 5, 29, 20), 120},
      // The day before they fall back.
      {Civil(2024, 10, 26, 16, 0), "d1", Civil(2024, 10, 27, 8), 60},
      {Civil(2024, 10, 26, 16, 0), "d2", Civil(2024, 10, 28, 8), 60},
  };
  for (const Case& c : cases) {
    clock->SetLocal(c.start);
    NotificationControl& control = Start();
    Run(2.1);
    bool found = false;
    for (const LocalNotification& n : notifications->Scheduled()) {
      if (n.intent_data != c.id) continue;
      found = true;
      // Compares the offset as well as the wall time, since the right hour with the old offset
      // would be another instant.
      EXPECT_EQ(n.fire_time, (LocalDateTime{c.fire, c.offset})) << c.start.ToText() << " " << c.id;
    }
    EXPECT_TRUE(found) << c.id;
    world.Destroy(&control.GetNode());
    Frames(1);
  }
}

TEST_F(NotificationControlTest, CancelsEverythingAtOnceAndSchedulesTwoSecondsOfGameTimeLater) {
  notifications->RequestPermission();
  Frames(1);
  // One notification is due now and the other not until June, so the start has both a shown and a
  // waiting one to clear.
  notifications->Schedule({"old", "old", "smallicon", "largeicon", clock->Now(), "old-shown", "default_channel"});
  notifications->Schedule(
      {"old", "old", "smallicon", "largeicon", clock->Resolve(Civil(2024, 6, 1, 8)), "old-later", "default_channel"});
  Frames(1);
  ASSERT_EQ(notifications->Shown().size(), 1u);

  Start();
  // Start has run a single frame, so the cancelling cannot be part of the delayed step.
  EXPECT_TRUE(notifications->Shown().empty());
  EXPECT_TRUE(notifications->Scheduled().empty());
  EXPECT_EQ(notifications->Channels(),
            (std::vector<NotificationChannel>{{"default_channel", "Default Channel", "Generic notifications", 3}}));

  // With the time scale at 0 the five seconds must not count towards the wait. Afterwards 1.8
  // seconds still fall short of two, and 0.3 more carry it past.
  world.SetTimeScale(0);
  Run(5);  // game time stands still
  EXPECT_TRUE(notifications->Scheduled().empty());
  world.SetTimeScale(1);
  Run(1.8);
  EXPECT_TRUE(notifications->Scheduled().empty());
  Run(0.3);
  EXPECT_EQ(notifications->Scheduled().size(), 29u);
}

TEST_F(NotificationControlTest, DestroyedBeforeTheTwoSecondsItNeverSchedules) {
  NotificationControl& control = Start();
  Run(1.9);
  // The wait belongs to the control's node and must end with it, even a tenth of a second before
  // it is due.
  world.Destroy(&control.GetNode());
  Run(3);
  EXPECT_TRUE(notifications->Scheduled().empty());
}

TEST_F(NotificationControlTest, TwoStartsLeaveExactlyOneSeries) {
  Launch();
  Launch();
  EXPECT_EQ(notifications->Scheduled().size(), 29u);
  std::set<std::string> ids;
  for (const LocalNotification& n : notifications->Scheduled()) ids.insert(n.intent_data);
  // As many distinct ids as entries means that no id was scheduled twice.
  EXPECT_EQ(ids.size(), 29u);
}

TEST_F(NotificationControlTest, AsksForThePermissionOnTheFirstStartAndEveryEleventhAfter) {
  std::vector<int> counters;
  std::vector<int> asked_on;
  for (int start = 1; start <= 23; ++start) {
    const int before = notifications->PermissionRequests();
    Launch();
    if (notifications->PermissionRequests() > before) asked_on.push_back(start);
    counters.push_back(PrefsOf(world.Services()).GetInt(MyNotification::count_permission_noti, 0));
  }
  // The question is asked when the counter stands at 0. Start 1 asks and leaves 1, starts 2 to 10
  // count up to 10, start 11 wraps to 0 without asking, and start 12 asks again.
  EXPECT_EQ(asked_on, (std::vector<int>{1, 12, 23}));
  EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}));
}

TEST_F(NotificationControlTest, PollsThePendingPermissionWithoutHoldingUpTheSeries) {
  auto slow = std::make_shared<StoredLocalNotifications>(prefs, StoredLocalNotifications::PermissionAnswer::Wait);
  // Takes the place of the fixture's service and must be provided before the start. From here on
  // the results are read from slow, not from notifications.
  world.Services().Provide<LocalNotifications>(slow);
  slow->Attach(world);
  Start();
  Run(3);
  EXPECT_EQ(slow->Permission(), NotificationPermission::Pending);
  EXPECT_EQ(slow->Scheduled().size(), 29u);  // scheduled while the player still decides
  // The counter moves once the player has answered, not when the question is put. A refusal counts
  // as an answer, as the check after it shows.
  EXPECT_EQ(PrefsOf(world.Services()).GetInt(MyNotification::count_permission_noti, 0), 0);
  slow->AnswerPermission(false);
  Frames(1);
  EXPECT_EQ(PrefsOf(world.Services()).GetInt(MyNotification::count_permission_noti, 0), 1);
  EXPECT_EQ(slow->PermissionRequests(), 1);
}

TEST_F(NotificationControlTest, AStartCutOffWhileThePlayerDecidesLeavesTheCounterToAskAgain) {
  auto slow = std::make_shared<StoredLocalNotifications>(prefs, StoredLocalNotifications::PermissionAnswer::Wait);
  world.Services().Provide<LocalNotifications>(slow);
  slow->Attach(world);
  NotificationControl& control = Start();
  Frames(5);
  world.Destroy(&control.GetNode());
  Frames(1);
  slow->AnswerPermission(true);
  Frames(2);
  // Tests for the key itself, because a stored 0 would read the same as no counter. With no key
  // the next start reads 0, just as a first start does, and asks again.
  EXPECT_FALSE(PrefsOf(world.Services()).HasKey(MyNotification::count_permission_noti));
}

TEST_F(NotificationControlTest, DrawsOnlyPairsBothListsHold) {
  // The third text has no title, so the draw must stop at the shorter list. The 29 draws must
  // still reach both complete pairs.
  Start({"T0", "T1"}, {"X0", "X1", "X2"});
  Run(2.1);
  const auto scheduled = notifications->Scheduled();
  ASSERT_EQ(scheduled.size(), 29u);
  std::set<std::string> titles;
  for (const LocalNotification& n : scheduled) {
    titles.insert(n.title);
    EXPECT_EQ(n.text, "X" + n.title.substr(1));
  }
  EXPECT_EQ(titles, (std::set<std::string>{"T0", "T1"}));
}

TEST_F(NotificationControlTest, WithoutACompletePairNothingIsScheduledAndOneErrorIsLogged) {
  // The second case has a text but no title, which makes no pair either. The log is cleared each
  // time round so that the single error is counted per case.
  for (const auto& lists : {std::pair<std::vector<std::string>, std::vector<std::string>>{{}, {}}, {{}, {"X0"}}}) {
    log.Clear();
    NotificationControl& control = Start(lists.first, lists.second);
    Run(2.1);
    EXPECT_TRUE(notifications->Scheduled().empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "NotificationControl: txtTitle/txtDes empty or mismatched"), 1);
    world.Destroy(&control.GetNode());
    Frames(1);
  }
}

TEST_F(NotificationControlTest, ATappedNotificationsDataComesBackFromThePlatformButTheGameAsksForNone) {
  Launch();
  // The noon entry is due at 12:00:28.800, so 12:01 is just late enough for it to be shown and
  // tapped.
  clock->SetLocal(Civil(2024, 5, 1, 12, 1));
  Frames(1);
  ASSERT_EQ(notifications->Shown().size(), 1u);
  ASSERT_TRUE(notifications->Tap("d0"));
  EXPECT_EQ(notifications->TakeTappedData(), "d0");
  EXPECT_EQ(MyNotification::GetNotificationCallback(), "");
}

// This world has no LocalNotifications provided, so each call has to cope with finding no service.
TEST(MyNotificationWithoutService, EveryCallIsHarmless) {
  World world;
  MyNotification::CreateChannel(world);
  MyNotification::SendPush(world, "t", "d", LocalDateTime{}, "d0");
  MyNotification::CancelAll(world);
  MyNotification::CancelAllScheduleNotification(world);
  EXPECT_EQ(MyNotification::GetNotificationCallback(), "");
}

}  // namespace
}  // namespace tw
