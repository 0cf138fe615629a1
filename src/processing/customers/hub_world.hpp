#pragma once

#include <string_view>

namespace tw {

class World;

/// The scene the customers are drawn in and paid from.
inline constexpr std::string_view kCustomerHubScene = "1_Hub World";

/// Whether the hub is the active scene.
bool IsHubWorld(const World& world);

}  // namespace tw
