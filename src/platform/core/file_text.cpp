/*
 * Reads a file in 64 KiB blocks into one string, stopping at the size limit, and drops the partial
 * text on failure, so only a complete read sets ok.
 */
#include "platform/core/file_text.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tw {

FileText ReadFileText(const std::filesystem::path& path, std::size_t max_bytes) {
  FileText result;
  const auto cannot_read = [&] { result.error = path.string() + ": cannot be read: " + std::strerror(errno); };
  errno = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    cannot_read();
    return result;
  }
  char buffer[64 * 1024];
  while (true) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    // The text never exceeds max_bytes, so the subtraction cannot wrap; a file of exactly
    // max_bytes passes.
    if (got > max_bytes - result.text.size()) {
      result.text.clear();
      result.error = path.string() + ": larger than " + std::to_string(max_bytes) + " bytes";
      return result;
    }
    result.text.append(buffer, got);
    if (got < sizeof buffer) break;
  }
  // A short read means end of file or an error; only ferror tells them apart.
  if (std::ferror(file.get())) {
    result.text.clear();
    cannot_read();
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace tw
