/*
 * Turns a JSON file into checked settings for the processing scene. The JsonFields specialisations
 * tie each key to a struct member, the reader fills a ProcessingSettings through them, and Check
 * tests the ranges. LoadProcessingSettings runs these steps in order and stops at the first
 * failure, so settings are handed out only after both reading and checking have passed.
 */
#include "content/processing_settings.hpp"

#include <set>

#include "platform/json/data_checker.hpp"
#include "platform/json/json_data_file.hpp"
#include "platform/json/json_record.hpp"

namespace tw {

template <>
struct JsonFields<content::ProcessingFishLayout> {
  using L = content::ProcessingFishLayout;
  // The strings are the keys of the data file, so renaming one means changing the file with it.
  static void Describe(JsonRecord<L>& r) {
    r.Field("slug", &L::slug)
        .Field("kind", &L::kind)
        .Field("centreX", &L::centreX)
        .Field("centreY", &L::centreY)
        .Field("radiusX", &L::radiusX)
        .Field("radiusY", &L::radiusY);
  }
};

template <>
struct JsonFields<content::ProcessingSettings> {
  using S = content::ProcessingSettings;
  static void Describe(JsonRecord<S>& r) {
    r.Field("markerSpeed", &S::markerSpeed)
        .Field("knifeScale", &S::knifeScale)
        .Field("knifeRadius", &S::knifeRadius)
        .Field("knifeRestX", &S::knifeRestX)
        .Field("knifeRestY", &S::knifeRestY)
        .Field("scaleSpacing", &S::scaleSpacing)
        .Field("scaleRadius", &S::scaleRadius)
        .Field("bonusSpacing", &S::bonusSpacing)
        .Field("towelScale", &S::towelScale)
        .Field("brushRadius", &S::brushRadius)
        .Field("inkResolution", &S::inkResolution)
        .Field("debugSpeeds", &S::debugSpeeds)
        .Field("fish", &S::fish);
  }
};

namespace content {

namespace {
// Later code divides by some of these numbers and steps loops by others: a zero scaleSpacing would
// keep the row loop in ScaleSites from advancing, and BuildKnife divides by knifeScale.
void Check(DataChecker& check, const ProcessingSettings& s) {
  check.Positive("markerSpeed", s.markerSpeed);
  check.Positive("knifeScale", s.knifeScale);
  check.Positive("knifeRadius", s.knifeRadius);
  check.Positive("scaleSpacing", s.scaleSpacing);
  check.Positive("scaleRadius", s.scaleRadius);
  check.Positive("bonusSpacing", s.bonusSpacing);
  check.Positive("towelScale", s.towelScale);
  check.Positive("brushRadius", s.brushRadius);
  check.AtLeast("inkResolution", s.inkResolution, 4);
  check.ListNotEmpty("fish", s.fish.size());
  std::set<std::string> slugs;
  for (std::size_t i = 0; i < s.fish.size(); ++i) {
    const ProcessingFishLayout& f = s.fish[i];
    const std::string key = "fish[" + std::to_string(i) + "]";
    check.NotEmpty(key + ".slug", f.slug);
    // The slug becomes part of template names, so two layouts sharing one would claim the same
    // names.
    if (!slugs.insert(f.slug).second) check.Fail(key + ".slug", "repeated");
    // The kind indexes the four pictures of kScaleArt, so 4 would read past its end.
    if (f.kind < 0 || f.kind > 3) check.Fail(key + ".kind", "must be 0 to 3");
    check.Positive(key + ".radiusX", f.radiusX);
    check.Positive(key + ".radiusY", f.radiusY);
  }
}
}  // namespace

ProcessingSettingsResult LoadProcessingSettings(const std::filesystem::path& file) {
  ProcessingSettingsResult result;
  ProcessingSettings settings;
  result.error = ReadJsonDataFile(file, settings);
  if (!result.error.empty()) return result;
  DataChecker check(file.string());
  Check(check, settings);
  if (!check.Ok()) {
    result.error = check.Error();
    return result;
  }
  // Filled only here, so a caller can tell success by whether settings holds a value.
  result.settings = std::move(settings);
  return result;
}

}  // namespace content
}  // namespace tw
