/*
 * Reads a run's figures out of the saved game and the analytics log, and keeps the history of
 * progress that the final report prints. The readers turn JSON text into plain values and fall
 * back to defaults where a document or key is absent. EconomyLog only compares in Changed and only
 * appends in Add, so its caller decides which looks are kept. Purchases are not read from
 * anywhere: Add derives them from the previous sample, which is why looks must be added in the
 * order they were taken.
 */
#include "economy.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/prefs/prefs_store.hpp"

namespace tw::autoplay {
namespace {

using nlohmann::json;

// Parsing runs with exceptions off, so malformed text gives a discarded value, which is no object
// and becomes an empty one. The callers can then look up keys without checking first.
json ParsedOrEmpty(const std::string& text) {
  json doc = json::parse(text, nullptr, false);
  return doc.is_object() ? doc : json::object();
}

// Reads through double, so 3 and 3.0 both give 3 and a fraction is cut off. A missing key and a
// value of another type, such as the string "12", both give 0.
int IntAt(const json& doc, const char* key) {
  const auto it = doc.find(key);
  return it != doc.end() && it->is_number() ? static_cast<int>(it->get<double>()) : 0;
}

std::string Minutes(double minute) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", minute);
  return text;
}

}  // namespace

Progress ReadProgress(PrefsStore& store, double minute) {
  const json game = ParsedOrEmpty(store.GetString("DataGame", "{}"));
  Progress p;
  p.minute = minute;
  p.money = IntAt(game, "Money");
  for (std::size_t i = 0; i < kLadders.size(); ++i)
    p.levels[i] = IntAt(game, (std::string(kLadders[i]) + "UpgradeProgress").c_str());
  p.fish_caught = store.GetInt("count_fish_caught", 0);
  return p;
}

// -1 stands for an absent key only; a key that is present but not a number gives 0 through IntAt.
int SavedStrategy(PrefsStore& store) {
  const json config = ParsedOrEmpty(store.GetString("data_adsconfig_default", "{}"));
  return config.contains("TypeMediation") ? IntAt(config, "TypeMediation") : -1;
}

// A file that cannot be opened ends the loop at once and leaves all three maps empty. Lines that
// are not JSON objects have no event name and match neither branch.
AdFigures ReadAdFigures(const std::filesystem::path& data_dir, int strategy) {
  AdFigures figures;
  std::ifstream in(data_dir / "analytics.jsonl");
  std::string line;
  while (std::getline(in, line)) {
    const json e = ParsedOrEmpty(line);
    const json params = e.value("params", json::object());
    const std::string name = e.value("event", "");
    if (name == "Ads_status_11") {
      ++figures.shown_per_place[params.value("ads_type", "?") + " at " + params.value("ads_pos", "?")];
    } else if (name == "ad_impression") {
      ++figures.impressions[params.value("ad_format", "?")];
      const json value = params.value("value", json(0));
      // The strategy label is the same for the whole file, so revenue is split by platform only. A
      // value that is not a number adds 0 but still creates the entry, so the platform appears in
      // the report.
      figures.revenue_per_strategy["strategy " + std::to_string(strategy) + ", " + params.value("ad_platform", "?")] +=
          value.is_number() ? value.get<double>() : 0;
    }
  }
  return figures;
}

// With nothing recorded yet any look counts as a change. The minute is left out of the comparison,
// since it differs at every look.
bool EconomyLog::Changed(const Progress& now) const {
  if (samples_.empty()) return true;
  const Progress& last = samples_.back();
  return now.money != last.money || now.levels != last.levels || now.fish_caught != last.fish_caught;
}

std::string EconomyLog::Add(const Progress& now) {
  // The first sample is the baseline and yields no upgrades, whatever its levels. A rise from 1 to
  // 3 between two looks yields two entries, for levels 2 and 3, both dated with the later look.
  if (!samples_.empty())
    for (std::size_t i = 0; i < kLadders.size(); ++i)
      for (int level = samples_.back().levels[i] + 1; level <= now.levels[i]; ++level)
        upgrades_.push_back({now.minute, kLadders[i], level});
  samples_.push_back(now);
  return "minute " + Minutes(now.minute) + ": money " + std::to_string(now.money) + ", fish caught " +
         std::to_string(now.fish_caught) + ", upgrades " + std::to_string(upgrades_.size());
}

std::string EconomyLog::Report(const AdFigures& ads, int strategy, int failed_dishes, int doubled_claims) const {
  std::ostringstream out;
  out << "== economy ==\nmoney over time (game minute: money, at each change and each minute):";
  for (const Progress& p : samples_) out << " " << Minutes(p.minute) << ":" << p.money;
  out << "\nupgrades:";
  if (upgrades_.empty()) out << " none";
  for (const Upgrade& u : upgrades_) out << "\n  minute " << Minutes(u.minute) << ": " << u.ladder << " to " << u.level;
  // The fish count is cumulative in the store, so the last sample holds the total; without samples
  // it prints as 0.
  const Progress last = samples_.empty() ? Progress{} : samples_.back();
  out << "\nfish caught: " << last.fish_caught << "\ndishes failed (raw or burnt): " << failed_dishes
      << "\npayments doubled: " << doubled_claims << "\nads shown per place:";
  if (ads.shown_per_place.empty()) out << " none";
  for (const auto& [place, count] : ads.shown_per_place) out << "\n  " << place << ": " << count;
  out << "\nimpressions per format:";
  if (ads.impressions.empty()) out << " none";
  for (const auto& [format, count] : ads.impressions) out << "\n  " << format << ": " << count;
  out << "\nrevenue per mediation strategy (USD; the saved configuration names strategy " << strategy << "):";
  if (ads.revenue_per_strategy.empty()) out << " none";
  for (const auto& [where, usd] : ads.revenue_per_strategy) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", usd);
    out << "\n  " << where << ": " << text;
  }
  out << "\n";
  return out.str();
}

}  // namespace tw::autoplay
