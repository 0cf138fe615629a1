#pragma once

#include <filesystem>
#include <string>

namespace tw::app {

/// The folder for saves, logs and event files: the given one, else $XDG_DATA_HOME/tidewharf, else
/// ~/.local/share/tidewharf. Created when missing; on failure returns an empty path and sets `error`.
std::filesystem::path ResolveDataDir(const std::string& requested, std::string& error);

}  // namespace tw::app
