#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "ads/native_ads/native_config_remote.hpp"
#include "ads/remote_config_controller.hpp"
#include "ads/struct_ads_config.hpp"
#include "content/game_state_content.hpp"
#include "fixtures/world_fixture.hpp"
#include "fuzz/document_mutations.hpp"
#include "platform/core/log.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/services/device/remote_document.hpp"

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr int kCases = 400;

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ShippedRemote() { return ReadWhole(content::DefaultAssetsDir() / "config" / "remote.json"); }

// A configuration server can send anything: a document that cannot be read is refused naming its source, and a
// record inside a readable one that does not read leaves its feature at its defaults (no places, no banner, no
// native ads) instead of half-read values.
TEST(RemoteDocumentFuzz, DamagedDocumentsAreRefusedAndDamagedRecordsFallBackToTheirDefaults) {
  LogCapture quiet;
  const std::string shipped = ShippedRemote();
  ASSERT_TRUE(ParseRemoteDocument(shipped, "remote.json").ok);
  test::DocumentMutations mutations(0x4E307E);
  for (int i = 0; i < kCases; ++i) {
    const auto variant = mutations.Next(shipped);
    const RemoteDocument document = ParseRemoteDocument(variant.text, "remote.json");
    if (!document.ok) {
      EXPECT_NE(document.error.find("remote.json"), std::string::npos) << variant.what << ": " << document.error;
      continue;
    }
    const auto value = [&](const char* key) {
      const auto it = document.values.find(key);
      return it == document.values.end() ? std::string() : it->second;
    };
    StructAdsConfig placements;
    if (!FromJson(value("ads_config"), placements).Ok()) {
      const StructAdsConfig read = ReadStructAdsConfig(value("ads_config"));
      EXPECT_FALSE(read.ConfigBanner.IsShow) << variant.what;
      EXPECT_EQ(read.StructAds.Size(), 0u) << variant.what;
    }
    NativeConfigRemote native;
    if (!FromJson(value("ads_config_native"), native).Ok()) {
      EXPECT_FALSE(ReadNativeConfigRemote(value("ads_config_native")).has_value()) << variant.what;
    }
  }
}

// The records themselves, mutated one by one as a server might get one member wrong.
TEST(RemoteDocumentFuzz, APlacementsOrNativeRecordIsReadWholeOrNotAtAll) {
  LogCapture quiet;
  const RemoteDocument shipped = ParseRemoteDocument(ShippedRemote(), "remote.json");
  ASSERT_TRUE(shipped.ok);
  test::DocumentMutations mutations(0xAD5C0F);
  for (int i = 0; i < kCases; ++i) {
    const auto placements_text = mutations.Next(shipped.values.at("ads_config"));
    StructAdsConfig placements;
    const bool readable = FromJson(placements_text.text, placements).Ok();
    const StructAdsConfig read = ReadStructAdsConfig(placements_text.text);
    EXPECT_EQ(read.StructAds.Size(), readable ? placements.StructAds.Size() : 0u) << placements_text.what;

    const auto native_text = mutations.Next(shipped.values.at("ads_config_native"));
    NativeConfigRemote native;
    const bool native_readable = FromJson(native_text.text, native).Ok();
    const auto native_read = ReadNativeConfigRemote(native_text.text);
    EXPECT_EQ(native_read.has_value(), native_readable) << native_text.what;
    if (native_read) {
      EXPECT_EQ(native_read->ListId, native.ListId) << native_text.what;
    }
  }
}

/// A configuration service that answers with the values of one document.
class DocumentValues : public RemoteConfigService {
 public:
  explicit DocumentValues(std::map<std::string, std::string, std::less<>> values) : values_(std::move(values)) {}
  void CheckDependencies(World&, DependencyDone done) override { done(true); }
  void Fetch(World&, double, FetchDone done) override { done(RemoteTaskStatus::Completed); }
  void Activate() override {}
  std::string GetValue(std::string_view key) const override {
    const auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
  }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

class RemoteNumberFuzz : public test::WorldFixture {};

// A number the server gets wrong (text, a fraction out of range, an object) leaves its setting where it was; a
// whole number within range is taken as sent, a fraction cut to its whole part.
TEST_F(RemoteNumberFuzz, ANumberThatIsNotAWholeIntLeavesItsSettingAsItWas) {
  LogCapture quiet;
  const std::string shipped = ShippedRemote();
  auto* controller = world.CreateNode("RemoteConfigController")->AddComponent<RemoteConfigController>();
  const RemoteConfigController defaults;
  test::DocumentMutations mutations(0x4E3B);
  for (int i = 0; i < kCases; ++i) {
    const auto variant = mutations.Next(shipped);
    const RemoteDocument document = ParseRemoteDocument(variant.text, "remote.json");
    if (!document.ok) continue;
    world.Services().Provide<RemoteConfigService>(std::make_shared<DocumentValues>(document.values));
    for (const auto& [key, field] : std::vector<std::pair<const char*, int RemoteConfigController::*>>{
             {"count_fish_to_new_scale", &RemoteConfigController::count_fish_to_new_scale},
             {"banner_type", &RemoteConfigController::banner_type},
             {"value_impress_ads", &RemoteConfigController::value_impress_ads}}) {
      controller->*field = defaults.*field;
      controller->RefrectPropertiesAgain();
      const std::string text = controller->GetValue(key);
      char* end = nullptr;
      const double sent = std::strtod(text.c_str(), &end);
      const bool whole = !text.empty() && end == text.c_str() + text.size() && std::isfinite(sent) &&
                         std::trunc(sent) >= -2147483648.0 && std::trunc(sent) <= 2147483647.0;
      EXPECT_EQ(controller->*field, whole ? static_cast<int>(std::trunc(sent)) : defaults.*field)
          << key << " = " << text << ", " << variant.what;
    }
  }
}

// A damaged input script is refused with an error that begins with the file's name (then the event and the key
// at fault, where there is one), and never crashes the reader.
TEST(InputScriptFuzz, DamagedScriptsAreRefusedNamingTheFile) {
  LogCapture quiet;
  const fs::path scripts = fs::path(TW_FUZZ_SCRIPTS_DIR);
  std::uint64_t seed = 0x5C819;
  for (const char* name : {"fishing_run.json", "processing_run.json", "customer_feeding.json", "hub_walk.json"}) {
    const std::string shipped = ReadWhole(scripts / name);
    std::string error;
    ASSERT_NE(ScriptedInput::Parse(shipped, name, error), nullptr) << error;
    test::DocumentMutations mutations(seed++);
    for (int i = 0; i < kCases / 4; ++i) {
      const auto variant = mutations.Next(shipped);
      error.clear();
      if (ScriptedInput::Parse(variant.text, name, error)) continue;
      EXPECT_EQ(error.rfind(std::string(name) + ": ", 0), 0u) << variant.what << ": " << error;
    }
  }
}

}  // namespace
}  // namespace tw
