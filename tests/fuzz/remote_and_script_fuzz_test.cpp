#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ads/native_ads/native_config_remote.hpp"
#include "ads/struct_ads_config.hpp"
#include "content/game_state_content.hpp"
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
