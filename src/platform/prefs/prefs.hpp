#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/prefs_store.hpp"
#include "platform/prefs/prefs_transaction.hpp"

namespace tw {

/// The process-wide preferences that game code reads and writes, over whichever store the app installed (the
/// SQLite store of the data directory) or a test installed (a MemoryPrefs). Until something is installed it is
/// an empty in-memory store. Every set is durable before it returns when the store is; the game never flushes.
class Prefs {
 public:
  /// Replaces the store from now on; nullptr installs a new empty in-memory store.
  static void Install(std::shared_ptr<PrefsStore> store);
  static std::shared_ptr<PrefsStore> Installed();

  static int GetInt(std::string_view key, int default_value = 0);
  static bool SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float default_value = 0.0f);
  static bool SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view default_value = {});
  /// A string read that tells an absent key from one the store could not read.
  static PrefStringRead ReadString(std::string_view key);
  static bool SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static bool DeleteKey(std::string_view key);
  /// Groups the writes of one operation on the installed store until the returned scope closes.
  static PrefsTransaction Transaction();
};

}  // namespace tw
