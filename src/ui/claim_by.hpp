#pragma once

namespace tw {

/// Who opened the claim-money popup; the popup pays the same way for each, but closes differently after a
/// customer (the rating test) and over the collection (the game stays paused).
enum class ClaimBy { chest = 0, customer = 1, collection = 2 };

}  // namespace tw
