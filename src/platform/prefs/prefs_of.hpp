#pragma once

#include "platform/core/service_registry.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/prefs/prefs_transaction.hpp"

namespace tw {

/// The preferences store of a world, which the composition root (or the test fixture) provides. A world without
/// one is a wiring fault: it is logged as an error once and the world is given an empty memory store of its own,
/// so the game runs on, keeping nothing.
PrefsStore& PrefsOf(ServiceRegistry& services);

/// Groups the writes of one operation on the world's store (the one PrefsOf gives) until the returned scope
/// closes.
PrefsTransaction PrefsTransactionOf(ServiceRegistry& services);

}  // namespace tw
