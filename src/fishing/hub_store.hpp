#pragma once

#include <string_view>

#include "platform/core/service_registry.hpp"

namespace tw::hub_store {

// The hub's one way to its world's preferences store, so a change of where the store lives touches only
// hub_store.cpp.
bool HasKey(ServiceRegistry& services, std::string_view key);
int GetInt(ServiceRegistry& services, std::string_view key, int default_value);
void SetInt(ServiceRegistry& services, std::string_view key, int value);

}  // namespace tw::hub_store
