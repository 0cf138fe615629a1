#include "fishing/hub_store.hpp"

#include "platform/prefs/prefs.hpp"

namespace tw::hub_store {

bool HasKey(std::string_view key) { return Prefs::HasKey(key); }
int GetInt(std::string_view key, int default_value) { return Prefs::GetInt(key, default_value); }
void SetInt(std::string_view key, int value) { Prefs::SetInt(key, value); }

}  // namespace tw::hub_store
