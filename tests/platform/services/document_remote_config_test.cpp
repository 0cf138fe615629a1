/*
 * Checks a remote config service that reads its values from a JSON document. A fetch only gathers
 * values; Activate makes them visible to GetValue, so each test fetches, runs frames until the
 * answer comes, and then activates. A source that does not answer is used to test the time limit
 * and the dependency check.
 */
#include "platform/services/device/document_remote_config.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "fixtures/world_fixture.hpp"

namespace tw::test {
namespace {

class NeverSource : public RemoteDocumentSource {
 public:
  // The callback is dropped without being called, so only the service's own time limit can end a
  // fetch.
  void Load(std::function<void(RemoteDocumentText)>) override {}
  std::string Describe() const override { return "never"; }
};

class DocumentRemoteConfigTest : public WorldFixture {
 protected:
  std::string Write(const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("tw_remote_" + std::to_string(::getpid()) + ".json");
    // The temporary stream replaces earlier content and closes at the end of this statement, so
    // the text is in the file before the path is returned.
    std::ofstream(path) << text;
    return path.string();
  }
  std::optional<RemoteTaskStatus> Fetch(DocumentRemoteConfig& service, int frames) {
    std::optional<RemoteTaskStatus> status;
    bool answered_inside = false;
    service.Fetch(world, 0, [&](RemoteTaskStatus s) { status = s; });
    // Looked at before any frame runs, so an answer given inside the call is told apart from one
    // given by a later frame.
    answered_inside = status.has_value();
    EXPECT_FALSE(answered_inside) << "a completion never runs inside the call";
    // Stops at the first answer; an empty result means that none came within the given frames.
    for (int i = 0; i < frames && !status; ++i) Frames(1);
    return status;
  }
};

TEST_F(DocumentRemoteConfigTest, FileFetchesReadTheFileAgainEachTime) {
  const std::string path = Write(R"({"a":"1","b":true,"c":null})");
  auto service = std::make_shared<DocumentRemoteConfig>(MakeRemoteSource(path));
  EXPECT_EQ(Fetch(*service, 3), RemoteTaskStatus::Completed);
  EXPECT_EQ(service->GetValue("a"), "") << "nothing is active before Activate";
  service->Activate();
  EXPECT_EQ(service->GetValue("a"), "1");
  EXPECT_EQ(service->GetValue("b"), "true");
  EXPECT_EQ(service->GetValue("c"), "") << "a null value is an absent key, not the text null";
  Write(R"({"a":"2"})");
  EXPECT_EQ(Fetch(*service, 3), RemoteTaskStatus::Completed);
  service->Activate();
  EXPECT_EQ(service->GetValue("a"), "2");
  // Activating replaces the whole set rather than merging it: b was in the first document only, so
  // it is gone.
  EXPECT_EQ(service->GetValue("b"), "");
  std::filesystem::remove(path);
}

TEST_F(DocumentRemoteConfigTest, BadFilesFailAndKeepTheActiveValues) {
  const std::string path = Write(R"({"a":"1"})");
  auto service = std::make_shared<DocumentRemoteConfig>(MakeRemoteSource(path));
  Fetch(*service, 3);
  service->Activate();
  // The last two are valid JSON but not objects, and a document without keys at its root fails
  // like a broken one.
  for (const char* text : {"{oops", "", "[1]", "\"text\""}) {
    Write(text);
    log.Clear();
    EXPECT_EQ(Fetch(*service, 3), RemoteTaskStatus::Failed) << text;
    EXPECT_TRUE(log.Contains(path)) << "the warning names the file";
    // Activating after a failed fetch has nothing new to apply and must not clear the values in
    // use.
    service->Activate();
    EXPECT_EQ(service->GetValue("a"), "1");
  }
  auto missing = std::make_shared<DocumentRemoteConfig>(MakeRemoteSource(path + ".missing"));
  EXPECT_EQ(Fetch(*missing, 3), RemoteTaskStatus::Failed);
  std::filesystem::remove(path);
}

TEST_F(DocumentRemoteConfigTest, ASourceThatNeverAnswersFailsAfterTheTimeLimitOfRealTime) {
  auto service = std::make_shared<DocumentRemoteConfig>(std::make_shared<NeverSource>());
  std::optional<RemoteTaskStatus> status;
  service->Fetch(world, 0, [&](RemoteTaskStatus s) { status = s; });
  world.SetTimeScale(0);  // real time runs on while the game is paused
  Run(9.9);
  EXPECT_FALSE(status);
  // The total is now 10.1 seconds, so the limit lies between 9.9 and 10.1.
  Run(0.2);
  EXPECT_EQ(status, RemoteTaskStatus::Failed);
  Run(20);
  EXPECT_EQ(status, RemoteTaskStatus::Failed);
}

TEST_F(DocumentRemoteConfigTest, DependencyCheckIsAvailableOnTheNextFrame) {
  auto service = std::make_shared<DocumentRemoteConfig>(std::make_shared<NeverSource>());
  std::optional<bool> available;
  // The source here answers nothing, so the check cannot depend on a loaded document.
  service->CheckDependencies(world, [&](bool a) { available = a; });
  EXPECT_FALSE(available);
  Frames(1);
  EXPECT_EQ(available, true);
}

}  // namespace
}  // namespace tw::test
