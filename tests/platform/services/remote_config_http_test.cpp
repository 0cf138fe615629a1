/*
 * Runs remote configuration over real HTTP against a loopback server, from the transfer up to the
 * values read by key. A fetch works in the background and its answer is delivered while the world
 * is stepped, so the service tests alternate frames with short sleeps. The later tests use the
 * source without frames and rely on its destructor to end the transfer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>

#include "fixtures/world_fixture.hpp"
#include "platform/services/device/document_remote_config.hpp"
#include "platform/services/device/remote_http_source.hpp"
#include "platform/services/local_http_server.hpp"

namespace tw::test {
namespace {

class HttpFetchTest : public WorldFixture {
 protected:
  /// Fetches `url` and steps frames (real time 1/60 s each) until the answer, at most `seconds` of frames.
  std::optional<RemoteTaskStatus> FetchWithin(const std::shared_ptr<DocumentRemoteConfig>& service, double seconds) {
    std::optional<RemoteTaskStatus> status;
    service->Fetch(world, 0, [&](RemoteTaskStatus s) { status = s; });
    const double start = world.GetTime().real_time;
    // Two clocks run here: the limit counts world time, while the sleep gives the transfer real
    // time to progress. A limit of 8 is about 480 frames, so at least 0.96 s of real waiting.
    while (!status && world.GetTime().real_time - start < seconds) {
      Frames(1);
      if (!status) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Still empty when the frames ran out, which equals neither outcome, so a missing answer fails
    // the caller's comparison.
    return status;
  }
};

TEST_F(HttpFetchTest, GoodDocumentIsFetchedAndActivated) {
  LocalHttpServer server(R"({"banner_type":"1","my_mediation":{"TypeMediation":2}})", false);
  auto service = std::make_shared<DocumentRemoteConfig>(std::make_shared<HttpRemoteSource>(server.Url(), 5));
  EXPECT_EQ(FetchWithin(service, 8), RemoteTaskStatus::Completed);
  service->Activate();
  EXPECT_EQ(service->GetValue("banner_type"), "1");
  // A value that is an object comes back as its JSON text.
  EXPECT_EQ(service->GetValue("my_mediation"), R"({"TypeMediation":2})");
}

TEST_F(HttpFetchTest, MalformedDocumentIsAFailedFetchNamingTheUrl) {
  LocalHttpServer server(R"({"banner_type":)", false);
  auto service = std::make_shared<DocumentRemoteConfig>(std::make_shared<HttpRemoteSource>(server.Url(), 5));
  EXPECT_EQ(FetchWithin(service, 8), RemoteTaskStatus::Failed);
  EXPECT_TRUE(log.Contains(server.Url()));
  // Activating after a failed fetch must not bring in any part of the broken document.
  service->Activate();
  EXPECT_EQ(service->GetValue("banner_type"), "");
}

TEST_F(HttpFetchTest, ServerThatNeverAnswersFailsWithinTheTimeLimit) {
  LocalHttpServer server("", true);
  // The transfer's own timeout is longer than the service's limit: the service ends the fetch first.
  auto service = std::make_shared<DocumentRemoteConfig>(std::make_shared<HttpRemoteSource>(server.Url(), 3), 1);
  // 2.5 seconds is about 150 frames: past the service's limit of 1, yet short of the transfer's
  // own 3.
  EXPECT_EQ(FetchWithin(service, 2.5), RemoteTaskStatus::Failed);
  EXPECT_TRUE(log.Contains("did not answer"));
}

TEST_F(HttpFetchTest, UnreachableUrlIsAFailedFetch) {
  auto service = std::make_shared<DocumentRemoteConfig>(std::make_shared<HttpRemoteSource>("http://127.0.0.1:1/x", 2));
  EXPECT_EQ(FetchWithin(service, 4), RemoteTaskStatus::Failed);
}

TEST(HttpRemoteSource, OnlyHttpAndHttpsAreFollowed) {
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/remote.json", "gopher://127.0.0.1/x"}) {
    auto source = std::make_unique<HttpRemoteSource>(url, 2);
    // Declared after source, so it would be destroyed first at the end of the pass. The explicit
    // reset below therefore also keeps the callback from writing to a dead variable.
    std::optional<RemoteDocumentText> answer;
    source->Load([&](RemoteDocumentText text) { answer = std::move(text); });
    source.reset();  // joins the transfer's thread, so the answer has arrived
    ASSERT_TRUE(answer) << url;
    EXPECT_FALSE(answer->ok) << url;
    EXPECT_NE(answer->error.find(url), std::string::npos) << answer->error;
  }
}

TEST(HttpRemoteSource, DestroyingTheSourceCancelsAHangingTransferAndJoinsIt) {
  LocalHttpServer server("", true);
  // Lives outside the block because the callback may run as late as the source's destructor.
  std::optional<RemoteDocumentText> answer;
  {
    // A transfer timeout far beyond any test run: only the cancellation can end it.
    HttpRemoteSource source(server.Url(), 3600);
    source.Load([&](RemoteDocumentText text) { answer = std::move(text); });
    // Gives the transfer time to connect, so the destructor meets one that is under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->ok);
}

TEST(HttpRemoteSource, AServiceOutlivingItsWorldMidFetchIsSafe) {
  LocalHttpServer server("", true);
  auto service = std::make_shared<DocumentRemoteConfig>(std::make_shared<HttpRemoteSource>(server.Url(), 3600));
  int answered = 0;
  {
    // The world ends at the closing brace with the fetch still open, and the service is released
    // only afterwards. The callback must run at neither point, so answered stays 0.
    World world;
    service->Fetch(world, 0, [&](RemoteTaskStatus) { ++answered; });
    world.Step(1.0 / 60);
  }
  service.reset();
  EXPECT_EQ(answered, 0);
}

}  // namespace
}  // namespace tw::test
