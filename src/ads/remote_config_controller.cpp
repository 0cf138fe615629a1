/*
 * Runs the remote configuration through a chain of asynchronous steps: dependency check, fetch,
 * activation, then copying the keys into plain fields. Init and Reinit start the same chain, and
 * the flag given to OnFetched tells them apart: the first attempt sets isInit, a later one
 * reconfigures the ads hub. Success and failure both finish in EndFetching, so isFetching does not
 * stay set after an answer. The callbacks carry a handle to the controller and do nothing once it
 * is gone.
 */
#include "ads/remote_config_controller.hpp"

#include "ads/ads_control.hpp"
#include "ads/firebase_event.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/json/number_text.hpp"
#include "platform/services/remote_config.hpp"

namespace tw {
namespace {

// An empty answer counts as no value, so the field keeps its scene data or its earlier value; a
// remote text cannot blank a field.
void ReadText(const RemoteConfigController& c, std::string_view key, std::string& field) {
  std::string value = c.GetValue(key);
  if (!value.empty()) field = std::move(value);
}

// A value that is not a whole finite number within int range once truncated leaves the field as it was.
void ReadNumber(const RemoteConfigController& c, std::string_view key, int& field) {
  std::optional<double> number = ParseNumber(c.GetValue(key));
  if (!number) return;
  // The fraction is cut off, not rounded: 2.9 is stored as 2.
  if (std::optional<int> whole = ToIntTruncated(*number)) field = *whole;
}

}  // namespace

void RemoteConfigController::OnCreate() {
  instance = Handle<RemoteConfigController>(this);
  GetWorld().SurviveSceneLoads(&GetNode());
}

void RemoteConfigController::OnStart() { isStart = true; }

// Only the registered controller cleans up. If a newer one has taken over instance in OnCreate,
// destroying the older one leaves that registration and the held revenue alone.
void RemoteConfigController::OnDestroy() {
  // Revenue held during a fetch that will now never end is sent with the values this controller has, not lost.
  if (instance.Get() == this) {
    isFetching = false;
    FirebaseEvent::FlushHeld(GetWorld());
    // Reset last, so that Instance() still finds this controller during the flush.
    instance.Reset();
  }
}

// isFetching starts out true, so gaining focus does nothing until a first attempt has ended. After
// that, focus either lets the hub do its check or, while the values are still missing, starts
// another attempt.
void RemoteConfigController::OnFocus(bool has_focus) {
  if (!has_focus || !isStart || isFetching) return;
  if (IsFetch) {
    if (AdsControl* hub = AdsControl::Instance()) hub->CheckOnPause();
  } else {
    Reinit();
  }
}

void RemoteConfigController::Init() {
  Log::Info("Init RemoteConfig");
  IsFetch = false;
  isFetching = true;
  Handle<RemoteConfigController> self(this);
  auto on_checked = [self](bool available) {
    RemoteConfigController* c = self.Get();
    if (!c) return;
    if (available) {
      c->Fetch();
    } else {
      // Set on failure too: isInit means that the first attempt is over, not that values arrived,
      // so whoever waits on CheckInit() can go on with the fields as they are.
      c->isInit = true;
      Log::Info("Remote load failed");
      c->EndFetching();
    }
  };
  CheckDependencies(on_checked);
}

void RemoteConfigController::CheckDependencies(std::function<void(bool)> on_checked) {
  // Without a service the check fails on the next frame, as a real one would answer.
  if (auto service = GetWorld().Services().Get<RemoteConfigService>()) {
    service->CheckDependencies(GetWorld(), std::move(on_checked));
  } else {
    GetWorld().Queue().Post([on_checked] { on_checked(false); });
  }
}

// Leaves isInit untouched, unlike the first attempt, whether this one succeeds or fails.
void RemoteConfigController::Reinit() {
  Log::Info("Reinit RemoteConfig");
  IsFetch = false;
  isFetching = true;
  Handle<RemoteConfigController> self(this);
  auto on_checked = [self](bool available) {
    RemoteConfigController* c = self.Get();
    if (!c) return;
    if (available) {
      Log::Info("Remote Reload true");
      c->ReFetch();
    } else {
      Log::Info("Remote Reload failed");
      c->EndFetching();
    }
  };
  CheckDependencies(on_checked);
}

void RemoteConfigController::Fetch() {
  auto service = GetWorld().Services().Get<RemoteConfigService>();
  // Goes through OnFetched instead of just returning, so that isInit is set and the attempt is
  // closed.
  if (!service) return OnFetched(RemoteTaskStatus::Failed, true);
  Handle<RemoteConfigController> self(this);
  service->Fetch(GetWorld(), 0, [self](RemoteTaskStatus status) {
    if (RemoteConfigController* c = self.Get()) c->OnFetched(status, true);
  });
}

void RemoteConfigController::ReFetch() {
  auto service = GetWorld().Services().Get<RemoteConfigService>();
  if (!service) return OnFetched(RemoteTaskStatus::Failed, false);
  Handle<RemoteConfigController> self(this);
  service->Fetch(GetWorld(), 0, [self](RemoteTaskStatus status) {
    if (RemoteConfigController* c = self.Get()) c->OnFetched(status, false);
  });
}

void RemoteConfigController::OnFetched(RemoteTaskStatus status, bool first) {
  if (status != RemoteTaskStatus::Completed) {
    Log::Info(first ? "Fetch failed" : "ReFetch failed");
    if (first) isInit = true;
    // Init and Reinit clear IsFetch, so a failed attempt of theirs stops here. It can still be
    // true when Fetch or ReFetch is called directly after an earlier success; the keys are then
    // read again despite the failure.
    if (!IsFetch) {
      EndFetching();
      return;
    }
  } else {
    Log::Info(first ? "Fetch completed" : "ReFetch completed");
    IsFetch = true;
  }
  // Activation has to come before the read, because GetValue returns active values.
  if (auto service = GetWorld().Services().Get<RemoteConfigService>()) service->Activate();
  if (first) {
    RefrectProperties();
  } else {
    RefrectPropertiesAgain();
    // Runs after the keys were read, so the hub is given the new my_mediation; isFetching is still
    // true during this call.
    if (AdsControl* hub = AdsControl::Instance()) hub->ReInitAllData(my_mediation);
  }
  // Comes last, so that held revenue reports are released only once the fields hold the new
  // values.
  EndFetching();
}

void RemoteConfigController::RefrectProperties() {
  ReadKeys();
  isInit = true;
}

void RemoteConfigController::RefrectPropertiesAgain() { ReadKeys(); }

// Each key stands alone: one that is missing or unreadable keeps its field while the others still
// update.
void RemoteConfigController::ReadKeys() {
  ReadText(*this, "my_mediation", my_mediation);
  ReadText(*this, "ads_config_native", ads_config_native);
  ReadNumber(*this, "banner_collab", banner_collab);
  ReadNumber(*this, "value_super_impression_ads", value_super_impression_ads);
  ReadNumber(*this, "value_impress_ads", value_impress_ads);
  ReadNumber(*this, "banner_type", banner_type);
  ReadText(*this, "ads_config", ads_config);
  ReadNumber(*this, "count_show_noads", count_show_noads);
  ReadNumber(*this, "count_fish_to_new_scale", count_fish_to_new_scale);
}

void RemoteConfigController::EndFetching() {
  isFetching = false;
  FirebaseEvent::FlushHeld(GetWorld());
}

std::string RemoteConfigController::GetValue(std::string_view key) const {
  auto service = GetWorld().Services().Get<RemoteConfigService>();
  return service ? service->GetValue(key) : std::string();
}

// The registration is shared by the whole process, so world matters only when a controller has to
// be made; an existing one is returned whatever world it belongs to.
RemoteConfigController* RemoteConfigController::GetInstance(World& world) {
  if (RemoteConfigController* c = Instance()) return c;
  return world.CreateNode("RemoteConfigController")->AddComponent<RemoteConfigController>();
}

void RemoteConfigController::SSSSS() const { Log::Info(dataConfig ? ToJson(*dataConfig) : std::string("null")); }

}  // namespace tw
