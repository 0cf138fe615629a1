#pragma once

#include <functional>

#include "platform/core/component.hpp"

namespace tw {

/// Starts the AdMob SDK for a floor strategy and, once it reports completion, runs `loads` and then, when the
/// hub's remote banner type is 1, loads the AdMob banner and marks a banner network as ready. `owner` guards the
/// completion: nothing runs once the owner is gone. Whether a start could be requested.
bool StartAdmobForFloors(Component& owner, std::function<void()> loads);

}  // namespace tw
