/*
 * Forwards each call to the preferences PrefsOf gives for the passed registry and keeps no state
 * here, so callers choose the world by the registry.
 */
#include "fishing/hub_store.hpp"

#include "platform/prefs/prefs_of.hpp"

namespace tw::hub_store {

bool HasKey(ServiceRegistry& services, std::string_view key) { return PrefsOf(services).HasKey(key); }
int GetInt(ServiceRegistry& services, std::string_view key, int default_value) {
  return PrefsOf(services).GetInt(key, default_value);
}
void SetInt(ServiceRegistry& services, std::string_view key, int value) { PrefsOf(services).SetInt(key, value); }

}  // namespace tw::hub_store
