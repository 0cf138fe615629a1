/*
 * Writes small files into a fresh temporary folder and reads them back under a size limit,
 * checking that the result holds either the exact bytes or an error that starts with the path.
 */
#include "platform/core/file_text.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tw {
namespace {

class FileTextTest : public ::testing::Test {
 protected:
  FileTextTest() {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "tw-file-text-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
  }
  ~FileTextTest() override {
    std::error_code ignored;
    // The error code overload keeps a failed cleanup from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ignored);
  }
  std::filesystem::path Write(const std::string& name, const std::string& content) {
    // Binary mode keeps line endings as given, and the temporary stream closes at the end of the
    // statement, before the path is handed out.
    std::ofstream(dir_ / name, std::ios::binary) << content;
    return dir_ / name;
  }
  std::filesystem::path dir_;
};

TEST_F(FileTextTest, ReadsWholeFilesUpToTheLimitAndNamesThePathOtherwise) {
  struct Case {
    const char* what;
    std::filesystem::path path;
    std::size_t limit;
    bool ok;
    std::string text_or_error;
  };
  const std::string big(200000, 'x');  // several read buffers
  std::filesystem::create_directories(dir_ / "folder");
  // The explicit length of 10 carries the text past its zero byte, where a plain literal would
  // stop after 5. Rows are built in order, so big.json exists before the row that reuses it.
  const Case cases[] = {
      {"bytes as they are", Write("a.json", std::string("{\"a\":\0\r\n1}", 10)), 100, true,
       std::string("{\"a\":\0\r\n1}", 10)},
      {"an empty file", Write("empty.json", ""), 100, true, ""},
      {"exactly the limit", Write("big.json", big), big.size(), true, big},
      {"one byte past it", dir_ / "big.json", big.size() - 1, false,
       (dir_ / "big.json").string() + ": larger than 199999 bytes"},
      {"a missing file", dir_ / "none.json", 100, false,
       (dir_ / "none.json").string() + ": cannot be read: No such file or directory"},
      {"a folder", dir_ / "folder", 100, false, (dir_ / "folder").string() + ": cannot be read: Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FileText file = ReadFileText(c.path, c.limit);
    EXPECT_EQ(file.ok, c.ok);
    EXPECT_EQ(c.ok ? file.text : file.error, c.text_or_error);
    EXPECT_TRUE(c.ok || file.text.empty()) << "a refused file hands over none of its text";
  }
}

}  // namespace
}  // namespace tw
