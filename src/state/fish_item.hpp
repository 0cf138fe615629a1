#pragma once

#include <memory>
#include <string>

namespace tw {

/// One species of the fish catalogue, or a clone of one that the inventory and the processing scene hold. The
/// catalogue is shared as std::shared_ptr<const FishItem>; clones are std::shared_ptr<FishItem>, and a clone's
/// identity (the pointer) tells two dishes of one species apart.
class FishItem {
 public:
  /// A new clone for the inventory: it copies the species' name, camera size, scale numbers, dish value and
  /// templates, is not scaled, and carries neither stars nor picture (look those up by displayName).
  std::shared_ptr<FishItem> Clone() const;

  /// The species' name and its key everywhere: saved inventory entries, the collection, catalogue lookups.
  std::string displayName;
  int star = 0;
  /// False for a caught fish, true for a processed dish.
  bool scaled = false;
  /// Path of the species' picture under the assets folder.
  std::string sprite;
  float camSize = 7;
  /// Value added to the dish for each scale removed.
  float scaleValue = 1;
  int scaleDurability = 1;
  /// The dish value, set at run time on clones; never authored.
  float value = 0;
  /// Template names of the fish on the cutting board and on the cooking bar.
  std::string scalingPrefab;
  std::string burnPrefab;
};

}  // namespace tw
