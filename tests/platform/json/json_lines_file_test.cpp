/*
 * Runs JsonLinesFile against the real file system: a scratch directory for appending and for an
 * open that fails, and the /dev/full device for writes that fail. Each test goes through Open,
 * whose result carries a file or an error text, and then judges Append by the bytes on disk or by
 * the messages a LogCapture collected.
 */
#include "platform/json/json_lines_file.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.hpp"

namespace tw {
namespace {

std::filesystem::path ScratchDir() {
  // mkdtemp overwrites the six X in place, so the pattern has to be a mutable string, and
  // afterwards it holds the path of the new directory. A failure gives an empty path.
  std::string pattern = (std::filesystem::temp_directory_path() / "tw-json-lines-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
}

std::string Content(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Lines of earlier runs stay, and lines of several threads never mix within a line.
TEST(JsonLinesFile, AppendsWholeLinesAcrossRunsAndThreads) {
  // Only the parent exists at this point, so Open has to create "data" itself.
  const std::filesystem::path dir = ScratchDir() / "data";
  {
    // The block ends this first file's life before the second Open, which is how an earlier run is
    // played.
    auto opened = JsonLinesFile::Open(dir, "events.jsonl", "test");
    ASSERT_TRUE(opened.file) << opened.error;
    opened.file->Append(R"({"run":1})");
  }
  auto opened = JsonLinesFile::Open(dir, "events.jsonl", "test");
  ASSERT_TRUE(opened.file) << opened.error;
  EXPECT_EQ(opened.file->Path(), dir / "events.jsonl");
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([&] {
      // Each line is 322 bytes, long enough that a line torn by another thread would fail the
      // comparison below.
      for (int i = 0; i < 100; ++i) opened.file->Append(R"({"run":2,"padding":")" + std::string(300, 'p') + "\"}");
    });
  for (auto& writer : writers) writer.join();
  std::istringstream lines(Content(dir / "events.jsonl"));
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, R"({"run":1})");
  int count = 0;
  while (std::getline(lines, line)) {
    EXPECT_EQ(line, R"({"run":2,"padding":")" + std::string(300, 'p') + "\"}");
    ++count;
  }
  EXPECT_EQ(count, 400);
  std::filesystem::remove_all(dir.parent_path());
}

TEST(JsonLinesFile, AFileThatCannotBeOpenedIsAnErrorNamingIt) {
  const std::filesystem::path dir = ScratchDir();
  // A directory under the file's name makes the open fail whatever rights the test runs with.
  std::filesystem::create_directories(dir / "events.jsonl");
  auto opened = JsonLinesFile::Open(dir, "events.jsonl", "test");
  EXPECT_FALSE(opened.file);
  EXPECT_EQ(opened.error, "cannot open " + (dir / "events.jsonl").string() + ": Is a directory");
  std::filesystem::remove_all(dir);
}

// A full disk: every failed write loses its line, and the log says so once, not once per line.
TEST(JsonLinesFile, FailedWritesAreWarnedAboutOnce) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  LogCapture log;
  auto opened = JsonLinesFile::Open("/dev", "full", "test");
  ASSERT_TRUE(opened.file) << opened.error;
  for (int i = 0; i < 3; ++i) opened.file->Append(R"({"a":1})");
  EXPECT_EQ(log.Count(LogLevel::Warning, "test: cannot write /dev/full; lines are lost until it can"), 1);
}

}  // namespace
}  // namespace tw
