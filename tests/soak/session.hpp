#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tw::soak {

/// One run of the autoplayer on a data directory, as its own process so that it can be killed at any moment.
struct Session {
  std::filesystem::path data_dir;
  std::uint64_t seed = 0;
  double minutes = 0;
};

/// The command line that plays one session. Every soak run starts its sessions through here, so switching the
/// driver is a change of this one function.
std::vector<std::string> SessionCommand(const Session& session);

/// Starts the session's command with its output into "session.txt" of its data directory; the child's id, or -1.
pid_t StartSession(const Session& session);

}  // namespace tw::soak
