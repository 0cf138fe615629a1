#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace tw {

/// The whole text of a file, or why it could not be had.
struct FileText {
  bool ok = false;
  std::string text;
  std::string error;  // "<path>: cannot be read: <reason>" or "<path>: larger than <n> bytes"
};

/// Reads a whole file as bytes. A file longer than `max_bytes` is refused as soon as the reading passes the limit,
/// so a huge or endless file (a device, a pipe) cannot exhaust memory. Never throws.
FileText ReadFileText(const std::filesystem::path& path, std::size_t max_bytes);

}  // namespace tw
