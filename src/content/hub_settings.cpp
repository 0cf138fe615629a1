/*
 * Reads hub.json into HubSettings and refuses values that the hub could not be built from. The
 * JsonFields specialisations map keys to members, CheckSettings then tests ranges and the
 * relations between values, and LoadHubSettings returns either settings or an error.
 * LoadHubSettingsOrQuit wraps this for the placing functions by logging the error and asking the
 * app to quit. Callers can thus use the settings without testing them again.
 */
#include "content/hub_settings.hpp"

#include <cmath>
#include <set>
#include <utility>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/json/data_checker.hpp"
#include "platform/json/json_data_file.hpp"
#include "platform/json/json_record.hpp"

namespace tw {

// Lives in namespace tw, outside content, because a specialisation has to be declared in a
// namespace that encloses its template.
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
  // A new setting needs a line here to be read from the file and, where it has limits, a test in
  // CheckSettings.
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

// hub.json's numbers read as NaN until given, so "missing" is told apart from "out of range".
void Given(DataChecker& c, const std::string& key, float value) {
  // Catches infinities as well as the NaN of a key that was not given.
  if (!std::isfinite(value)) c.Fail(key, "must be given as a number");
}

void Positive(DataChecker& c, const std::string& key, float value) {
  Given(c, key, value);
  c.Positive(key, value);
}

// Stays silent when either value is not finite, because Given reports that already. Equal values
// fail too: a span of zero width is refused. The error is filed under the lower key.
void Below(DataChecker& c, const std::string& low_key, float low, const std::string& high_key, float high) {
  if (std::isfinite(low) && std::isfinite(high) && !(low < high)) c.Fail(low_key, "must be below " + high_key);
}

// The keys passed along are those of the file, with an index for list entries such as
// "zoomCurve[2].time", so that an error leads to the place to edit.
void CheckSettings(DataChecker& c, const HubSettings& s) {
  Positive(c, "playerSpeed", s.playerSpeed);
  Positive(c, "walkIntervalSpeed", s.walkIntervalSpeed);
  Given(c, "leftBound", s.leftBound);
  Given(c, "rightBound", s.rightBound);
  Below(c, "leftBound", s.leftBound, "rightBound", s.rightBound);
  Positive(c, "defaultCameraZoom", s.defaultCameraZoom);
  Given(c, "defaultBlendTime", s.defaultBlendTime);
  if (std::isfinite(s.defaultBlendTime) && s.defaultBlendTime < 0) c.Fail("defaultBlendTime", "must not be negative");
  if (s.defaultBlendStyle != "Linear" && s.defaultBlendStyle != "EaseInOut")
    c.Fail("defaultBlendStyle", "must be \"Linear\" or \"EaseInOut\"");
  if (s.zoomCurve.empty()) c.Fail("zoomCurve", "must hold at least one key");
  // Below the allowed range, so a first key at time 0 passes the test against its predecessor.
  float previous = -1;
  for (size_t i = 0; i < s.zoomCurve.size(); ++i) {
    const std::string key = "zoomCurve[" + std::to_string(i) + "]";
    Given(c, key + ".time", s.zoomCurve[i].time);
    Given(c, key + ".value", s.zoomCurve[i].value);
    const float t = s.zoomCurve[i].time;
    // Times 0, 0.5, 0.5 fail at the third key, since equal times are refused. A NaN time skips
    // this test, having been reported by Given, and also lets the next key through the comparison,
    // because comparing with NaN is false.
    if (std::isfinite(t) && (t < 0 || t > 1 || t <= previous))
      c.Fail(key + ".time", "must lie in 0..1 and above the previous key's");
    previous = t;
  }
  Given(c, "shakeAmplitude", s.shakeAmplitude);
  Positive(c, "shakeFrequency", s.shakeFrequency);
  Given(c, "shakeDuration", s.shakeDuration);
  Given(c, "seaTop", s.seaTop);
  Given(c, "seaBottom", s.seaBottom);
  Below(c, "seaBottom", s.seaBottom, "seaTop", s.seaTop);
  Given(c, "seaLeft", s.seaLeft);
  Given(c, "seaRight", s.seaRight);
  Below(c, "seaLeft", s.seaLeft, "seaRight", s.seaRight);
  // The parallax divides by the right marker's x.
  if (s.seaRight == 0) c.Fail("seaRight", "must not be 0");
  Given(c, "boundsLeft", s.boundsLeft);
  Given(c, "boundsRight", s.boundsRight);
  Below(c, "boundsLeft", s.boundsLeft, "boundsRight", s.boundsRight);
  Given(c, "boundsBottom", s.boundsBottom);
  Given(c, "boundsTop", s.boundsTop);
  Below(c, "boundsBottom", s.boundsBottom, "boundsTop", s.boundsTop);
  Given(c, "joystickRestX", s.joystickRestX);
  Given(c, "joystickRestY", s.joystickRestY);
  Given(c, "volume_bg", s.volume_bg);
  if (std::isfinite(s.volume_bg) && (s.volume_bg < 0 || s.volume_bg > 1)) c.Fail("volume_bg", "must lie in 0..1");
  // Names seen so far. It serves both the test for duplicates and the final search for hints that
  // were left out.
  std::set<std::string> placed;
  for (size_t i = 0; i < s.hints.size(); ++i) {
    const std::string key = "hints[" + std::to_string(i) + "]";
    const HubHintPlace& h = s.hints[i];
    bool known = false;
    for (const std::string& name : HubHintNames()) known = known || name == h.name;
    if (!known) c.Fail(key + ".name", "names no hint object");
    // insert reports false in `second` when the name is already in the set, so the lookup and the
    // recording are one step.
    if (!placed.insert(h.name).second) c.Fail(key + ".name", "places a hint placed already");
    if (h.space != "world" && h.space != "ui") c.Fail(key + ".space", "must be \"world\" or \"ui\"");
    Given(c, key + ".x", h.x);
    Given(c, key + ".y", h.y);
  }
  // Together with the tests above this leaves exactly one entry per hint name, which PlaceTutorial
  // relies on when it dereferences the result of Hint. An empty list fails here.
  for (const std::string& name : HubHintNames())
    if (!placed.count(name)) c.Fail("hints", "must place " + name);
}

}  // namespace

// Returns a pointer into `hints`, or null for a name that is not listed. It stays valid as long as
// the settings live and the list is not changed.
const HubHintPlace* HubSettings::Hint(const std::string& name) const {
  for (const HubHintPlace& h : hints)
    if (h.name == name) return &h;
  return nullptr;
}

// The names the file must use, in the order PlaceTutorial pairs them with the tutorial's fields.
// The list is built on the first call and lives until the program ends, so the reference can be
// kept.
const std::vector<std::string>& HubHintNames() {
  static const std::vector<std::string> names = {"obj_tut_move_player", "obj_arrow_firing", "obj_arrow_cooking",
                                                 "obj_arrow_feeding",   "obj_tut_action",   "obj_tut_move_hook",
                                                 "obj_tut_upgrade"};
  return names;
}

// Leaves `settings` empty unless reading and checking both succeed; otherwise `error` says why.
// The values are read into a local first, so a partly read file is not handed out.
HubSettingsResult LoadHubSettings(const std::filesystem::path& file) {
  HubSettingsResult result;
  HubSettings settings;
  result.error = ReadJsonDataFile(file, settings);
  // Checking stops here, as values from a file that could not be read would just add misleading
  // errors.
  if (!result.error.empty()) return result;
  DataChecker check(file.string());
  CheckSettings(check, settings);
  if (!check.Ok()) {
    result.error = check.Error();
    return result;
  }
  result.settings = std::move(settings);
  return result;
}

// `who` opens the log line and tells which part of the game asked. RequestQuit does not end this
// function: the caller gets an empty optional and has to stop by itself.
std::optional<HubSettings> LoadHubSettingsOrQuit(World& world, const std::filesystem::path& assets_dir,
                                                 const std::string& who) {
  HubSettingsResult loaded = LoadHubSettings(assets_dir / "data" / "hub.json");
  if (!loaded.settings) {
    Log::Error(who + ": " + loaded.error);
    world.RequestQuit();
  }
  // The explicit move is needed because a member of a local is not moved on return by itself.
  return std::move(loaded.settings);
}

}  // namespace tw::content
