/*
 * Looks up a world's preferences store among its services; when there is none, it provides a
 * memory store there for later calls to find.
 */
#include "platform/prefs/prefs_of.hpp"

#include <memory>

#include "platform/core/log.hpp"
#include "platform/prefs/memory_prefs.hpp"

namespace tw {

namespace {

std::shared_ptr<PrefsStore> StoreOf(ServiceRegistry& services) {
  if (auto store = services.Get<PrefsStore>()) return store;
  Log::Error("no preferences store was provided; nothing is kept after this run");
  auto store = std::make_shared<MemoryPrefs>();
  services.Provide<PrefsStore>(store);
  return store;
}

}  // namespace

// The temporary shared_ptr ends with this call, so the reference stays valid only while something
// else owns the store.
PrefsStore& PrefsOf(ServiceRegistry& services) { return *StoreOf(services); }

PrefsTransaction PrefsTransactionOf(ServiceRegistry& services) { return PrefsTransaction(StoreOf(services)); }

}  // namespace tw
