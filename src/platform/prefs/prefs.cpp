#include "platform/prefs/prefs.hpp"

#include <mutex>
#include <utility>

#include "platform/prefs/memory_prefs.hpp"

namespace tw {
namespace {

struct Installation {
  std::mutex mutex;
  std::shared_ptr<PrefsStore> store = std::make_shared<MemoryPrefs>();
};

Installation& Current() {
  static Installation installation;
  return installation;
}

// A caller keeps its own reference for the call, so a concurrent Install cannot free the store under it.
std::shared_ptr<PrefsStore> Store() {
  Installation& installation = Current();
  std::lock_guard lock(installation.mutex);
  return installation.store;
}

}  // namespace

void Prefs::Install(std::shared_ptr<PrefsStore> store) {
  if (!store) store = std::make_shared<MemoryPrefs>();
  Installation& installation = Current();
  std::unique_lock lock(installation.mutex);
  std::swap(installation.store, store);
  lock.unlock();
  // The old store closes here, outside the lock, if nobody else still holds it.
}

std::shared_ptr<PrefsStore> Prefs::Installed() { return Store(); }

int Prefs::GetInt(std::string_view key, int default_value) { return Store()->GetInt(key, default_value); }
bool Prefs::SetInt(std::string_view key, int value) { return Store()->SetInt(key, value); }
float Prefs::GetFloat(std::string_view key, float default_value) { return Store()->GetFloat(key, default_value); }
bool Prefs::SetFloat(std::string_view key, float value) { return Store()->SetFloat(key, value); }
std::string Prefs::GetString(std::string_view key, std::string_view default_value) {
  return Store()->GetString(key, default_value);
}
bool Prefs::SetString(std::string_view key, std::string_view value) { return Store()->SetString(key, value); }
PrefStringRead Prefs::ReadString(std::string_view key) { return Store()->ReadString(key); }
bool Prefs::HasKey(std::string_view key) { return Store()->HasKey(key); }
bool Prefs::DeleteKey(std::string_view key) { return Store()->DeleteKey(key); }
PrefsTransaction Prefs::Transaction() { return PrefsTransaction(Store()); }

}  // namespace tw
