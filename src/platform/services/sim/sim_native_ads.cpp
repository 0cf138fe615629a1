/*
 * Serves simulated native ads to two kinds of caller: loaders, which raise events, and panel
 * holders, which pass a callback. Both go through Answer, which counts the request and draws its
 * scripted outcome, and through CreativeFor when it fills; the result then waits in the service's
 * schedule until Tick releases it. The creatives come from the constructor, usually after
 * LoadCreatives or ParseCreatives has turned JSON text into checked entries. Attach must register
 * the service with a world for its answers to be ticked.
 */
#include "platform/services/sim/sim_native_ads.hpp"

#include <cmath>
#include <thread>

#include "platform/json/json_data_file.hpp"

namespace tw {
namespace {

/// A creative for runs whose file lists none.
NativeAdCreative BuiltInCreative() {
  NativeAdCreative c;
  c.headline = "Harbour Puzzles";
  c.body = "Match tiles, build the harbour.";
  c.call_to_action = "INSTALL";
  c.ad_choices_logo = NativeAdImage{40, 40, Color{0.2f, 0.6f, 0.9f, 1}};
  c.images.push_back(NativeAdImage{1200, 628, Color{0.95f, 0.7f, 0.3f, 1}});
  return c;
}

// The "native" section of ads_sim.json as written.
struct ImageEntry {
  int width = 0;
  int height = 0;
  std::vector<float> color;  // r, g, b in 0..1
};
// A creative without a "logo" member keeps this one, which stands for no logo.
constexpr int kNoLogo = -1;
struct CreativeEntry {
  std::string headline;
  std::string body;
  std::string call_to_action;
  ImageEntry logo{kNoLogo, kNoLogo, {}};
  std::vector<ImageEntry> images;
};
struct NativeSection {
  std::vector<CreativeEntry> creatives;
};
struct NativeFile {
  NativeSection native;
};

// Writes to `out` only once the whole entry has passed its checks; the result is the error text,
// empty on success.
std::string ToImage(const ImageEntry& entry, const std::string& key, NativeAdImage& out) {
  if (entry.width < 0 || entry.height < 0) return key + ".width/height: must not be negative";
  if (!entry.color.empty() && entry.color.size() != 3) return key + ".color: needs three numbers r, g, b";
  // The range test is negated so that NaN, which fails both comparisons, is rejected as well.
  for (float v : entry.color)
    if (!(v >= 0 && v <= 1)) return key + ".color: each number must lie in [0, 1]";
  out.width = entry.width;
  out.height = entry.height;
  // An entry without a colour leaves the one `out` already has; a given colour is made opaque.
  if (entry.color.size() == 3) out.color = Color{entry.color[0], entry.color[1], entry.color[2], 1};
  return {};
}

}  // namespace

// These specialisations stand outside the unnamed namespace because they must be declared in a
// namespace that encloses the JsonFields template, and they must come before ReadJsonData uses
// them below.
template <>
struct JsonFields<ImageEntry> {
  static void Describe(JsonRecord<ImageEntry>& r) {
    r.Field("width", &ImageEntry::width)
        .Field("height", &ImageEntry::height)
        .Field("color", &ImageEntry::color)
        .ExactNames();
  }
};

template <>
struct JsonFields<CreativeEntry> {
  static void Describe(JsonRecord<CreativeEntry>& r) {
    r.Field("headline", &CreativeEntry::headline)
        .Field("body", &CreativeEntry::body)
        .Field("call_to_action", &CreativeEntry::call_to_action)
        .Field("logo", &CreativeEntry::logo)
        .Field("images", &CreativeEntry::images)
        .ExactNames();
  }
};

template <>
struct JsonFields<NativeSection> {
  static void Describe(JsonRecord<NativeSection>& r) { r.Field("creatives", &NativeSection::creatives).ExactNames(); }
};

template <>
struct JsonFields<NativeFile> {
  static void Describe(JsonRecord<NativeFile>& r) { r.Field("native", &NativeFile::native).ExactNames(); }
};

void SimNativeAdLoaderB::LoadAd(const AdRequest& /*request*/) {
  auto service = service_.lock();
  if (!service) return;
  // Drawn before the check for an empty id, so such a request is counted too.
  std::optional<SimUnitScript> answer = service->Answer(unit_);
  if (!answer) return;
  std::weak_ptr<SimNativeAdLoaderB> weak = weak_from_this();
  if (unit_.empty()) {
    service->Schedule().After(0, [weak] {
      if (auto self = weak.lock()) self->Failed.Raise("Invalid ad unit id.");
    });
    return;
  }
  // The creative is taken at the request and not on delivery, so the rotation follows the order of
  // the calls whatever their delays. An unfilled request takes none, and the null ad marks the
  // failure for the callback.
  auto ad = answer->fill ? std::make_shared<NativeAd>(unit_, service->CreativeFor(unit_)) : nullptr;
  service->Schedule().After(answer->load_delay, [weak, ad, error = answer->error] {
    auto self = weak.lock();
    if (!self) return;
    if (ad) {
      self->Loaded.Raise(ad);
    } else {
      self->Failed.Raise(error);
    }
  });
}

SimNativeAds::SimNativeAds(std::shared_ptr<AdSimBehaviour> behaviour, std::vector<NativeAdCreative> creatives)
    : behaviour_(behaviour ? std::move(behaviour) : AdSimBehaviour::Scripted()), creatives_(std::move(creatives)) {
  // CreativeFor indexes this list and takes a remainder by its size, so it must hold at least one
  // creative.
  if (creatives_.empty()) creatives_.push_back(BuiltInCreative());
}

SimNativeAds::CreativesResult SimNativeAds::LoadCreatives(const std::string& path) {
  const FileText file = ReadFileText(path, kMaxJsonBytes);
  if (!file.ok) return {{}, file.error};
  return ParseCreatives(file.text, path);
}

// All or nothing: the first bad entry discards the creatives already converted and returns just
// the error. An empty list with an empty error means that none were listed, and the constructor
// then supplies the built-in one.
SimNativeAds::CreativesResult SimNativeAds::ParseCreatives(const std::string& text, const std::string& source) {
  NativeFile document;
  if (std::string error = ReadJsonData(text, source, document); !error.empty()) return {{}, error};
  CreativesResult result;
  const auto& entries = document.native.creatives;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The path to the entry for error messages: a negative width in the first image of the second
    // creative is reported as native.creatives[1].images[0].width/height, after the source name.
    const std::string key = "native.creatives[" + std::to_string(i) + "]";
    const CreativeEntry& entry = entries[i];
    NativeAdCreative creative{entry.headline, entry.body, entry.call_to_action, std::nullopt, {}};
    // Either size differing from kNoLogo counts as a logo. If the other is still -1, ToImage
    // rejects it as negative, so half a size is an error and not a missing logo.
    if (entry.logo.width != kNoLogo || entry.logo.height != kNoLogo) {
      NativeAdImage logo;
      if (std::string error = ToImage(entry.logo, key + ".logo", logo); !error.empty())
        return {{}, source + ": " + error};
      creative.ad_choices_logo = logo;
    }
    for (std::size_t j = 0; j < entry.images.size(); ++j) {
      NativeAdImage image;
      const std::string image_key = key + ".images[" + std::to_string(j) + "]";
      if (std::string error = ToImage(entry.images[j], image_key, image); !error.empty())
        return {{}, source + ": " + error};
      creative.images.push_back(image);
    }
    result.creatives.push_back(std::move(creative));
  }
  return result;
}

void SimNativeAds::Attach(World& world) { ServiceTickSystem::AttachTo(world, shared_from_this()); }

void SimNativeAds::Tick(World& world) { schedule_.Tick(world); }

std::shared_ptr<NativeAdLoader> SimNativeAds::CreateLoader(const std::string& unit) {
  return std::make_shared<SimNativeAdLoaderB>(weak_from_this(), unit);
}

void SimNativeAds::FetchPanelAd(const std::string& tag, std::function<void(const NativePanelAnswer&)> done) {
  std::optional<SimUnitScript> answer = Answer(tag);
  // The request has been counted by now, even when there is no handler to call.
  if (!answer || !done) return;
  NativePanelAnswer panel;
  if (answer->fill) {
    panel.creative = CreativeFor(tag);
  } else {
    panel.error = answer->error;
  }
  schedule_.After(answer->load_delay, [done = std::move(done), panel] {
    // The handler gets its answer off the main thread, yet join makes the main loop wait for it to
    // return. A handler must not block on work that the main loop has to do.
    std::thread delivery(done, panel);
    delivery.join();
  });
}

int SimNativeAds::LoadRequests(const std::string& unit) const {
  auto it = load_requests_.find(unit);
  return it == load_requests_.end() ? 0 : it->second;
}

std::optional<SimUnitScript> SimNativeAds::Answer(const std::string& unit) {
  ++load_requests_[unit];
  SimUnitScript answer = behaviour_->Answer(unit);
  if (answer.never_answers) return std::nullopt;
  return answer;
}

NativeAdCreative SimNativeAds::CreativeFor(const std::string& unit) {
  // A scripted creative leaves the rotation where it is, so other units see no gap in the
  // sequence.
  if (auto it = scripted_.find(unit); it != scripted_.end()) return it->second;
  const NativeAdCreative& creative = creatives_[next_creative_];
  // Wraps at the end of the list: with two creatives the index runs 0, 1, 0.
  next_creative_ = (next_creative_ + 1) % creatives_.size();
  return creative;
}

}  // namespace tw
