#pragma once

#include <string_view>

namespace tw::hub_store {

// The hub's one way to the preferences store, so a change of where the store lives touches only hub_store.cpp.
bool HasKey(std::string_view key);
int GetInt(std::string_view key, int default_value);
void SetInt(std::string_view key, int value);

}  // namespace tw::hub_store
