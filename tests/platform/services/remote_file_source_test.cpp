/*
 * Checks which paths a file-backed document source agrees to read: regular files, up to the same
 * size as an HTTP download. Each case is loaded on its own thread with a time limit, then judged
 * by the size of the text or by the path and reason in the error.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/services/device/remote_document.hpp"
#include "platform/services/device/remote_http_source.hpp"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Loads off the test's thread, so a source that blocks fails the test instead of hanging the run.
std::optional<RemoteDocumentText> LoadWithin(const std::string& path, std::chrono::seconds limit) {
  // Shared between this function and the detached thread, so the promise outlives whichever ends
  // first. After a timeout the thread may still be blocked, and it holds its own copy of the path
  // too.
  auto answer = std::make_shared<std::promise<RemoteDocumentText>>();
  std::future<RemoteDocumentText> future = answer->get_future();
  std::thread([path, answer] {
    FileRemoteSource(path).Load([&](RemoteDocumentText t) { answer->set_value(t); });
  }).detach();
  // An empty result means the load did not end; a load that ended in failure still returns a
  // value, with ok false.
  if (future.wait_for(limit) != std::future_status::ready) return std::nullopt;
  return future.get();
}

class RemoteFileSourceTest : public ::testing::Test {
 protected:
  // dir is declared last but is already initialized when this body runs.
  RemoteFileSourceTest() { fs::create_directories(dir); }
  ~RemoteFileSourceTest() override { fs::remove_all(dir); }

  std::string Sized(const std::string& name, std::size_t bytes) {
    const fs::path path = dir / name;
    std::ofstream out(path, std::ios::binary);
    // Two bytes of JSON plus padding give exactly the requested size. bytes must be at least 2, as
    // the unsigned subtraction would wrap below that. The stream is flushed and closed on return,
    // before a caller loads the file.
    out << "{}" << std::string(bytes - 2, ' ');
    return path.string();
  }

  // The process id keeps test processes running side by side out of each other's files.
  fs::path dir = fs::temp_directory_path() / ("tw_remote_files_" + std::to_string(::getpid()));
};

TEST_F(RemoteFileSourceTest, OnlyRegularFilesWithinTheHttpSizeLimitAreRead) {
  // A plain blocking open of a pipe for reading waits for a writer, and none ever comes here.
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* what;
    std::string path;
    const char* error;  // nullptr: read
  };
  const Case cases[] = {
      {"a pipe with no writer", fifo, "not a regular file"},
      {"a device that never ends", "/dev/zero", "not a regular file"},
      {"a directory", dir.string(), "not a regular file"},
      {"a file one byte over the limit", Sized("big.json", kMaxRemoteDocumentBytes + 1), "larger than"},
      {"a file at the limit", Sized("full.json", kMaxRemoteDocumentBytes), nullptr},
  };
  EXPECT_EQ(HttpRemoteSource::kMaxDocumentBytes, kMaxRemoteDocumentBytes);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto answer = LoadWithin(c.path, std::chrono::seconds(5));
    ASSERT_TRUE(answer) << "the load did not end";
    if (!c.error) {
      EXPECT_TRUE(answer->ok) << answer->error;
      // The full size shows that a file at the limit is neither refused nor cut short.
      EXPECT_EQ(answer->text.size(), kMaxRemoteDocumentBytes);
      continue;
    }
    EXPECT_FALSE(answer->ok);
    EXPECT_TRUE(answer->text.empty());
    EXPECT_NE(answer->error.find(c.path), std::string::npos) << answer->error;
    EXPECT_NE(answer->error.find(c.error), std::string::npos) << answer->error;
  }
}

}  // namespace
}  // namespace tw
