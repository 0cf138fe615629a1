/*
 * Simulates a phone's local notifications on top of a preferences store. Load() fills the
 * in-memory lists on first use and decides whether this run may overwrite the stored text; changes
 * to the lists or the answer then go back as one JSON text through Save(). Tick() drives the rest:
 * it first delivers a scripted permission answer, then moves due entries from scheduled to shown,
 * or drops them without a grant. Channels, a pending request and the tapped data live in memory
 * only.
 */
#include "platform/services/device/stored_local_notifications.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/json/json_record.hpp"
#include "platform/prefs/prefs_backup.hpp"

namespace tw {
namespace {

// The stored form of one notification: its fire time as wall-clock milliseconds and the offset then.
struct StoredNotification {
  std::string title;
  std::string text;
  std::string small_icon;
  std::string large_icon;
  std::int64_t fire_local_ms = 0;
  int fire_offset_minutes = 0;
  std::string intent_data;
  std::string channel_id;
};

struct StoredNotifications {
  std::vector<StoredNotification> scheduled;
  std::vector<StoredNotification> shown;
  std::string permission;  // the player's last answer: "granted", "denied", or empty when never asked
};

constexpr const char* kGranted = "granted";
constexpr const char* kDenied = "denied";

// Wall time and offset are stored apart: 1970-01-01 08:00 at offset 60 gives 28800000 and 60,
// which UtcMillis() reads as 25200000. The values are positional, so their order must match the
// fields of StoredNotification.
StoredNotification ToStored(const LocalNotification& n) {
  return {
      n.title,       n.text,      n.small_icon, n.large_icon, n.fire_time.civil.ToMillis(), n.fire_time.offset_minutes,
      n.intent_data, n.channel_id};
}

LocalNotification FromStored(const StoredNotification& s) {
  return {s.title,
          s.text,
          s.small_icon,
          s.large_icon,
          LocalDateTime{CivilDateTime::FromMillis(s.fire_local_ms), s.fire_offset_minutes},
          s.intent_data,
          s.channel_id};
}

}  // namespace

template <>
struct JsonFields<StoredNotification> {
  static void Describe(JsonRecord<StoredNotification>& r) {
    r.Field("title", &StoredNotification::title)
        .Field("text", &StoredNotification::text)
        .Field("small_icon", &StoredNotification::small_icon)
        .Field("large_icon", &StoredNotification::large_icon)
        .Field("fire_local_ms", &StoredNotification::fire_local_ms)
        .Field("fire_offset_minutes", &StoredNotification::fire_offset_minutes)
        .Field("intent_data", &StoredNotification::intent_data)
        .Field("channel_id", &StoredNotification::channel_id)
        .ExactNames();
  }
};

template <>
struct JsonFields<StoredNotifications> {
  static void Describe(JsonRecord<StoredNotifications>& r) {
    r.Field("scheduled", &StoredNotifications::scheduled)
        .Field("shown", &StoredNotifications::shown)
        .Field("permission", &StoredNotifications::permission)
        .ExactNames();
  }
};

void StoredLocalNotifications::Attach(World& world) { ServiceTickSystem::AttachTo(world, shared_from_this()); }

void StoredLocalNotifications::Tick(World& world) {
  // Runs before the due check, so a grant delivered in this tick already lets a due notification
  // show. With Wait the flag is cleared but the request stays pending until AnswerPermission() is
  // called.
  if (answer_due_) {
    answer_due_ = false;
    if (answer_ != PermissionAnswer::Wait) AnswerPermission(answer_ == PermissionAnswer::Grant);
  }
  Lists& lists = Load();
  const std::int64_t now = LocalClockOf(world.Services())->NowUtcMillis();
  const auto due = [now](const LocalNotification& n) { return n.fire_time.UtcMillis() <= now; };
  // Without this return every frame would rewrite the store, even when nothing changed.
  if (std::none_of(lists.scheduled.begin(), lists.scheduled.end(), due)) return;
  std::vector<LocalNotification> waiting;
  for (LocalNotification& n : lists.scheduled) {
    if (!due(n)) {
      waiting.push_back(std::move(n));
    } else if (Permission() == NotificationPermission::Granted) {
      Log::Info("Notification shown [" + n.intent_data + "]: " + n.title + " - " + n.text);
      lists.shown.push_back(std::move(n));
    }
  }
  lists.scheduled = std::move(waiting);
  Save();
}

void StoredLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  auto same = std::find_if(channels_.begin(), channels_.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
  // Registering an id again replaces its entry in place, so channels_ holds one entry per id.
  if (same != channels_.end()) {
    *same = channel;
  } else {
    channels_.push_back(channel);
  }
}

NotificationPermission StoredLocalNotifications::Permission() const {
  // A pending request hides the earlier answer, which stays in the lists and the store until the
  // new one replaces it.
  return pending_ ? NotificationPermission::Pending : Load().answer;
}

void StoredLocalNotifications::RequestPermission() {
  if (pending_) return;
  ++permission_requests_;
  pending_ = true;
  answer_due_ = true;
}

void StoredLocalNotifications::AnswerPermission(bool granted) {
  // The first answer to a request wins: if the player's answer comes before the tick that delivers
  // the scripted one, the scripted one ends here.
  if (!pending_) return;
  pending_ = false;
  Load().answer = granted ? NotificationPermission::Granted : NotificationPermission::Denied;
  Save();
}

void StoredLocalNotifications::Schedule(const LocalNotification& notification) {
  Load().scheduled.push_back(notification);
  Save();
}

void StoredLocalNotifications::CancelAll() {
  // The permission answer and any tapped data not yet taken survive a cancel.
  Lists& lists = Load();
  lists.scheduled.clear();
  lists.shown.clear();
  Save();
}

std::optional<std::string> StoredLocalNotifications::TakeTappedData() { return std::exchange(tapped_, std::nullopt); }

std::vector<LocalNotification> StoredLocalNotifications::Scheduled() const { return Load().scheduled; }

std::vector<LocalNotification> StoredLocalNotifications::Shown() const { return Load().shown; }

bool StoredLocalNotifications::Tap(std::string_view intent_data) {
  Lists& lists = Load();
  auto it = std::find_if(lists.shown.begin(), lists.shown.end(),
                         [&](const LocalNotification& n) { return n.intent_data == intent_data; });
  if (it == lists.shown.end()) return false;
  // Copied before the erase, which invalidates the iterator. A second tap before TakeTappedData()
  // replaces the first.
  tapped_ = it->intent_data;
  lists.shown.erase(it);
  Save();
  return true;
}

StoredLocalNotifications::Lists& StoredLocalNotifications::Load() const {
  // The lists are set before the store is read, so a failed read also counts as loaded: later
  // calls return the same lists and do not try again.
  if (lists_) return *lists_;
  // Assigned rather than emplaced: clang cannot see the member defaults of a record nested in the class it is
  // held by, and its optional then refuses a default emplace.
  lists_ = Lists{};
  const PrefStringRead text = store_->ReadString(kStoreKey);
  if (text.status == PrefReadStatus::Unreadable) {
    Log::Error(std::string("local notifications: stored \"") + kStoreKey +
               "\" could not be read from the preferences store; it is kept as it is and this run does not save it");
    leave_stored_ = true;
    return *lists_;
  }
  StoredNotifications stored;
  JsonResult read = FromJson(text.value, stored);
  const auto outside_the_clock = [](const StoredNotification& s) { return !CivilDateTime::InRange(s.fire_local_ms); };
  // Checked before conversion because FromMillis() clamps, which would silently turn a bad time
  // into year 1 or 9999. One entry out of range rejects the whole text.
  if (read.Ok() && (std::any_of(stored.scheduled.begin(), stored.scheduled.end(), outside_the_clock) ||
                    std::any_of(stored.shown.begin(), stored.shown.end(), outside_the_clock)))
    read = JsonResult::Failure("fire_local_ms: outside the clock's range");
  if (read.Failed()) {
    // A damaged schedule is not used, as a phone drops its alarms: the game schedules a new series at its start.
    // The text is kept aside all the same, like every stored record the game cannot read.
    const std::string unreadable =
        std::string("local notifications: stored \"") + kStoreKey + "\" is unreadable (" + read.error + ")";
    const PrefsBackup backup = KeepBackup(*store_, kStoreKey, text.value);
    if (!backup.kept) {
      Log::Error(unreadable + " and could not be kept under " + backup.key +
                 "; it is left as it is and this run does not save it");
      leave_stored_ = true;
      return *lists_;
    }
    Log::Error(unreadable + "; kept under " + backup.key + ", starting with no notifications");
    // Reached only once the backup is kept, so the original text is never deleted without a copy.
    store_->DeleteKey(kStoreKey);
    return *lists_;
  }
  for (const StoredNotification& s : stored.scheduled) lists_->scheduled.push_back(FromStored(s));
  for (const StoredNotification& s : stored.shown) lists_->shown.push_back(FromStored(s));
  // Any other text, the empty one included, leaves the answer at NotRequested.
  if (stored.permission == kGranted) lists_->answer = NotificationPermission::Granted;
  if (stored.permission == kDenied) lists_->answer = NotificationPermission::Denied;
  return *lists_;
}

void StoredLocalNotifications::Save() const {
  // Load() has to come before the test, since it is what sets leave_stored_.
  const Lists& lists = Load();
  if (leave_stored_) return;
  StoredNotifications stored;
  for (const LocalNotification& n : lists.scheduled) stored.scheduled.push_back(ToStored(n));
  for (const LocalNotification& n : lists.shown) stored.shown.push_back(ToStored(n));
  if (lists.answer == NotificationPermission::Granted) stored.permission = kGranted;
  if (lists.answer == NotificationPermission::Denied) stored.permission = kDenied;
  store_->SetString(kStoreKey, ToJson(stored));
}

}  // namespace tw
