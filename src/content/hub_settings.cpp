#include "content/hub_settings.hpp"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/json/json_record.hpp"

namespace tw {

template <>
struct JsonFields<content::HubCurveKey> {
  static void Describe(JsonRecord<content::HubCurveKey>& r) {
    r.Field("time", &content::HubCurveKey::time).Field("value", &content::HubCurveKey::value);
  }
};

template <>
struct JsonFields<content::HubHintPlace> {
  static void Describe(JsonRecord<content::HubHintPlace>& r) {
    r.Field("name", &content::HubHintPlace::name)
        .Field("space", &content::HubHintPlace::space)
        .Field("x", &content::HubHintPlace::x)
        .Field("y", &content::HubHintPlace::y);
  }
};

template <>
struct JsonFields<content::HubSettings> {
  using S = content::HubSettings;
  static void Describe(JsonRecord<S>& r) {
    r.Field("playerSpeed", &S::playerSpeed)
        .Field("walkIntervalSpeed", &S::walkIntervalSpeed)
        .Field("leftBound", &S::leftBound)
        .Field("rightBound", &S::rightBound)
        .Field("defaultCameraZoom", &S::defaultCameraZoom)
        .Field("defaultBlendTime", &S::defaultBlendTime)
        .Field("defaultBlendStyle", &S::defaultBlendStyle)
        .Field("zoomCurve", &S::zoomCurve)
        .Field("shakeAmplitude", &S::shakeAmplitude)
        .Field("shakeFrequency", &S::shakeFrequency)
        .Field("shakeDuration", &S::shakeDuration)
        .Field("seaTop", &S::seaTop)
        .Field("seaBottom", &S::seaBottom)
        .Field("seaLeft", &S::seaLeft)
        .Field("seaRight", &S::seaRight)
        .Field("boundsLeft", &S::boundsLeft)
        .Field("boundsRight", &S::boundsRight)
        .Field("boundsBottom", &S::boundsBottom)
        .Field("boundsTop", &S::boundsTop)
        .Field("joystickRestX", &S::joystickRestX)
        .Field("joystickRestY", &S::joystickRestY)
        .Field("volume_bg", &S::volume_bg)
        .Field("hints", &S::hints);
  }
};

}  // namespace tw

namespace tw::content {

namespace {

/// Keeps the first fault of the file, with the key where it sits.
class Check {
 public:
  explicit Check(std::string file) : file_(std::move(file)) {}
  void Fail(const std::string& key, const std::string& what) {
    if (error_.empty()) error_ = file_ + ": " + key + ": " + what;
  }
  void Given(const std::string& key, float value) {
    if (!std::isfinite(value)) Fail(key, "must be given as a number");
  }
  void Positive(const std::string& key, float value) {
    Given(key, value);
    if (std::isfinite(value) && !(value > 0)) Fail(key, "must be above 0");
  }
  void Below(const std::string& low_key, float low, const std::string& high_key, float high) {
    if (std::isfinite(low) && std::isfinite(high) && !(low < high)) Fail(low_key, "must be below " + high_key);
  }
  const std::string& Error() const { return error_; }

 private:
  std::string file_;
  std::string error_;
};

void CheckSettings(Check& c, const HubSettings& s) {
  c.Positive("playerSpeed", s.playerSpeed);
  c.Positive("walkIntervalSpeed", s.walkIntervalSpeed);
  c.Given("leftBound", s.leftBound);
  c.Given("rightBound", s.rightBound);
  c.Below("leftBound", s.leftBound, "rightBound", s.rightBound);
  c.Positive("defaultCameraZoom", s.defaultCameraZoom);
  c.Given("defaultBlendTime", s.defaultBlendTime);
  if (std::isfinite(s.defaultBlendTime) && s.defaultBlendTime < 0) c.Fail("defaultBlendTime", "must not be negative");
  if (s.defaultBlendStyle != "Linear" && s.defaultBlendStyle != "EaseInOut")
    c.Fail("defaultBlendStyle", "must be \"Linear\" or \"EaseInOut\"");
  if (s.zoomCurve.empty()) c.Fail("zoomCurve", "must hold at least one key");
  float previous = -1;
  for (size_t i = 0; i < s.zoomCurve.size(); ++i) {
    const std::string key = "zoomCurve[" + std::to_string(i) + "]";
    c.Given(key + ".time", s.zoomCurve[i].time);
    c.Given(key + ".value", s.zoomCurve[i].value);
    const float t = s.zoomCurve[i].time;
    if (std::isfinite(t) && (t < 0 || t > 1 || t <= previous))
      c.Fail(key + ".time", "must lie in 0..1 and above the previous key's");
    previous = t;
  }
  c.Given("shakeAmplitude", s.shakeAmplitude);
  c.Positive("shakeFrequency", s.shakeFrequency);
  c.Given("shakeDuration", s.shakeDuration);
  c.Given("seaTop", s.seaTop);
  c.Given("seaBottom", s.seaBottom);
  c.Below("seaBottom", s.seaBottom, "seaTop", s.seaTop);
  c.Given("seaLeft", s.seaLeft);
  c.Given("seaRight", s.seaRight);
  c.Below("seaLeft", s.seaLeft, "seaRight", s.seaRight);
  // The parallax divides by the right marker's x.
  if (s.seaRight == 0) c.Fail("seaRight", "must not be 0");
  c.Given("boundsLeft", s.boundsLeft);
  c.Given("boundsRight", s.boundsRight);
  c.Below("boundsLeft", s.boundsLeft, "boundsRight", s.boundsRight);
  c.Given("boundsBottom", s.boundsBottom);
  c.Given("boundsTop", s.boundsTop);
  c.Below("boundsBottom", s.boundsBottom, "boundsTop", s.boundsTop);
  c.Given("joystickRestX", s.joystickRestX);
  c.Given("joystickRestY", s.joystickRestY);
  c.Given("volume_bg", s.volume_bg);
  if (std::isfinite(s.volume_bg) && (s.volume_bg < 0 || s.volume_bg > 1)) c.Fail("volume_bg", "must lie in 0..1");
  std::set<std::string> placed;
  for (size_t i = 0; i < s.hints.size(); ++i) {
    const std::string key = "hints[" + std::to_string(i) + "]";
    const HubHintPlace& h = s.hints[i];
    bool known = false;
    for (const std::string& name : HubHintNames()) known = known || name == h.name;
    if (!known) c.Fail(key + ".name", "names no hint object");
    if (!placed.insert(h.name).second) c.Fail(key + ".name", "places a hint placed already");
    if (h.space != "world" && h.space != "ui") c.Fail(key + ".space", "must be \"world\" or \"ui\"");
    c.Given(key + ".x", h.x);
    c.Given(key + ".y", h.y);
  }
  for (const std::string& name : HubHintNames())
    if (!placed.count(name)) c.Fail("hints", "must place " + name);
}

}  // namespace

const HubHintPlace* HubSettings::Hint(const std::string& name) const {
  for (const HubHintPlace& h : hints)
    if (h.name == name) return &h;
  return nullptr;
}

const std::vector<std::string>& HubHintNames() {
  static const std::vector<std::string> names = {"obj_tut_move_player", "obj_arrow_firing", "obj_arrow_cooking",
                                                 "obj_arrow_feeding",   "obj_tut_action",   "obj_tut_move_hook",
                                                 "obj_tut_upgrade"};
  return names;
}

HubSettingsResult LoadHubSettings(const std::filesystem::path& file) {
  HubSettingsResult result;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    result.error = file.string() + ": cannot be read";
    return result;
  }
  std::stringstream text;
  text << in.rdbuf();
  HubSettings settings;
  const JsonResult read = FromJson(text.str(), settings);
  if (read.IsNone()) result.error = file.string() + ": holds no data";
  if (read.Failed()) result.error = file.string() + ": " + read.error;
  if (!read.Ok()) return result;
  Check check(file.string());
  CheckSettings(check, settings);
  if (!check.Error().empty()) {
    result.error = check.Error();
    return result;
  }
  result.settings = std::move(settings);
  return result;
}

std::optional<HubSettings> LoadHubSettingsOrQuit(World& world, const std::filesystem::path& assets_dir,
                                                 const std::string& who) {
  HubSettingsResult loaded = LoadHubSettings(assets_dir / "data" / "hub.json");
  if (!loaded.settings) {
    Log::Error(who + ": " + loaded.error);
    world.RequestQuit();
  }
  return std::move(loaded.settings);
}

}  // namespace tw::content
