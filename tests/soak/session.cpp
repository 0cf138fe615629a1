#include "soak/session.hpp"

#include <fcntl.h>
#include <spawn.h>

extern char** environ;

namespace tw::soak {

std::vector<std::string> SessionCommand(const Session& session) {
  return {TW_AUTOPLAY_BINARY, "--data-dir", session.data_dir.string(), "--seed", std::to_string(session.seed),
          "--minutes", std::to_string(session.minutes),
          // A session is under a minute of play: each errand hands on after one fish or one dish, so whatever the
          // bag holds at the start is caught, processed or paid for before the kill.
          "--batch", "1", "--ads", "scripted-fill"};
}

pid_t StartSession(const Session& session) {
  const std::vector<std::string> command = SessionCommand(session);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const std::string out = (session.data_dir / "session.txt").string();
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  pid_t child = -1;
  // Spawned rather than forked: the soak runs several sessions at once from threads.
  const int failed = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return failed ? -1 : child;
}

}  // namespace tw::soak
