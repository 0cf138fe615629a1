#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "animation/animation_stack_data.hpp"
#include "state/customer.hpp"

namespace tw {
class World;
}

namespace tw::content {

/// Places the queue at the boat's counter in the hub: the persistent "CustomerManager" with its four positions
/// (counter, feeding point on the pier, where customers appear and where they walk off) and its two flyers, the
/// templates of the six customers (four poses, the authored stack of data/animation/customer.json, a hunger bar)
/// and of the three meat chunks and three money bags. The customers are `customers` in serving order. On later
/// hub loads the new manager removes itself and the first one keeps serving. Returns whether the stack loaded;
/// its error (file and key) is logged otherwise and nothing is placed.
bool PlaceCustomers(World& world, const std::vector<std::shared_ptr<const Customer>>& customers,
                    const std::filesystem::path& assets_dir);

/// The same with the customers' animation stack already read.
void PlaceCustomers(World& world, const std::vector<std::shared_ptr<const Customer>>& customers,
                    const AnimationStackData& customer_stack);

}  // namespace tw::content
