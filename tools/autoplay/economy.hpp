#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tw {
class PrefsStore;
}

namespace tw::autoplay {

/// The four ladders in the order the saved game lists them.
inline constexpr std::array<const char*, 4> kLadders = {"Bag", "Hook", "Rod", "Knife"};

/// One look at the saved progress.
struct Progress {
  double minute = 0;
  int money = 0;
  std::array<int, 4> levels{};
  int fish_caught = 0;
};

/// One purchase, seen as a ladder's saved level rising between two looks.
struct Upgrade {
  double minute = 0;
  std::string ladder;
  int level = 0;
};

/// What the event files say about the ads of a run.
struct AdFigures {
  std::map<std::string, int> shown_per_place;          // "ads_type at ads_pos" -> show requests
  std::map<std::string, int> impressions;              // ad format -> impressions
  std::map<std::string, double> revenue_per_strategy;  // "strategy N, platform" -> USD
};

/// The saved progress as it stands in the store: the money, the ladders' levels and the fish caught.
Progress ReadProgress(PrefsStore& store, double minute);
/// The mediation strategy the saved ad configuration names, or -1.
int SavedStrategy(PrefsStore& store);
/// The ad events of analytics.jsonl in `data_dir`, the revenue credited to `strategy`.
AdFigures ReadAdFigures(const std::filesystem::path& data_dir, int strategy);

/// The economy of one autoplayed run, sampled once a game minute from the store.
class EconomyLog {
 public:
  /// Whether a look differs from the last one recorded in money, levels or fish.
  bool Changed(const Progress& now) const;
  /// Records a look and returns the line to print for it.
  std::string Add(const Progress& now);
  const std::vector<Progress>& Samples() const { return samples_; }
  const std::vector<Upgrade>& Upgrades() const { return upgrades_; }

  /// The whole report: money over time, the minutes to each upgrade, fish, failed dishes and the ads.
  std::string Report(const AdFigures& ads, int strategy, int failed_dishes, int doubled_claims) const;

 private:
  std::vector<Progress> samples_;
  std::vector<Upgrade> upgrades_;
};

}  // namespace tw::autoplay
