#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "fixtures/world_fixture.hpp"
#include "platform/services/device/document_remote_config.hpp"
#include "platform/services/device/remote_document.hpp"
#include "platform/services/device/remote_http_source.hpp"
#include "platform/services/local_http_server.hpp"

namespace tw::test {
namespace {

std::string Brackets(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The game passes on values it does not read as their text, and writing out a deeply nested value recurses: a
// document past the depth limit fails whole, before anything is written out.
TEST(RemoteDocumentBounds, NestingPastTheLimitFailsTheDocumentNamingTheSource) {
  for (const std::string& text : {R"({"banner_type":"1","unread":)" + Brackets(100000) + "}", Brackets(100000)}) {
    const RemoteDocument document = ParseRemoteDocument(text, "https://example.test/remote.json");
    EXPECT_FALSE(document.ok);
    EXPECT_TRUE(document.values.empty());
    EXPECT_EQ(document.error, "https://example.test/remote.json: nested deeper than 64 levels");
  }
  const RemoteDocument shallow = ParseRemoteDocument(R"({"unread":[[1]]})", "remote.json");
  ASSERT_TRUE(shallow.ok) << shallow.error;
  EXPECT_EQ(shallow.values.at("unread"), "[[1]]");
}

TEST(RemoteDocumentBounds, ADocumentOfManyKeysIsTakenInWhole) {
  std::string text = "{";
  for (int i = 0; i < 300000; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":\"v\"";
  const RemoteDocument document = ParseRemoteDocument(text + R"(,"banner_type":"1"})", "remote.json");
  ASSERT_TRUE(document.ok) << document.error;
  EXPECT_EQ(document.values.size(), 300001u);
  EXPECT_EQ(document.values.at("299999"), "v");
  EXPECT_EQ(document.values.at("banner_type"), "1");
}

class RemoteFetchBounds : public WorldFixture {};

// 200 KB of brackets, well inside the download limit: a failed fetch, and the values in force stay.
TEST_F(RemoteFetchBounds, ADeeplyNestedHttpBodyIsAFailedFetch) {
  LocalHttpServer server(R"({"banner_type":)" + Brackets(100000) + "}", false);
  auto service = std::make_shared<DocumentRemoteConfig>(std::make_shared<HttpRemoteSource>(server.Url(), 5));
  std::optional<RemoteTaskStatus> status;
  service->Fetch(world, 0, [&](RemoteTaskStatus s) { status = s; });
  for (int i = 0; i < 2000 && !status; ++i) {
    Frames(1);
    if (!status) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(status, RemoteTaskStatus::Failed);
  EXPECT_TRUE(log.Contains(server.Url() + ": nested deeper than 64 levels"));
  service->Activate();
  EXPECT_EQ(service->GetValue("banner_type"), "");
}

}  // namespace
}  // namespace tw::test
