/*
 * Chooses one candidate folder, then creates it with any missing parents. Environment variables
 * that are set but empty are passed over, and with none usable the folder goes under the current
 * directory.
 */
#include "app/data_dir.hpp"

#include <cstdlib>
#include <system_error>

namespace tw::app {

std::filesystem::path ResolveDataDir(const std::string& requested, std::string& error) {
  std::filesystem::path dir;
  if (!requested.empty()) {
    dir = requested;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    dir = std::filesystem::path(xdg) / "tidewharf";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dir = std::filesystem::path(home) / ".local" / "share" / "tidewharf";
  } else {
    dir = std::filesystem::current_path() / "tidewharf-data";
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // The second test covers a path that exists as something else without ec being set.
  if (ec || !std::filesystem::is_directory(dir)) {
    error = "cannot create the data directory " + dir.string() + ": " + (ec ? ec.message() : "not a directory");
    return {};
  }
  return dir;
}

}  // namespace tw::app
