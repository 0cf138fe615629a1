#pragma once

#include <string>

namespace tw {

/// Base of the gear the shop sells. Definitions are authored data, shared as std::shared_ptr<const T> and never
/// changed at run time.
class Item {
 public:
  virtual ~Item() = default;

  /// The item's text form, used by the purchase log lines: its display name.
  virtual std::string ToString() const { return DisplayName; }

  std::string DisplayName;
  /// Path of the item's picture under the assets folder ("art/gear/rod_bamboo.svg").
  std::string DisplayImage;
};

/// The display name of the dive hook: while it is equipped the rod is hidden and each launch starts with a swim.
inline constexpr const char* kDiveHookName = "1";

/// One hook.
class HookItem : public Item {
 public:
  /// Whether this is the dive hook; the name must match exactly ("01" and "1 " are ordinary hooks).
  bool IsDiveHook() const { return DisplayName == kDiveHookName; }

  int damage = 0;
  /// Carried with the hook; nothing reads it.
  int maxFishesHooked = 1;
  /// Name of the template spawned as the hook object at each launch.
  std::string gameObjectProjectile;
};

/// One rod.
class RodItem : public Item {
 public:
  /// Seconds the hook may stay out before it is pulled back.
  int maxDepthTime = 0;
  int retractionSpeed = 0;
  int speed = 0;
};

/// One bag.
class BagItem : public Item {
 public:
  /// Capacity of each of the two fish queues while this bag is owned.
  int maxFishesInInventory = 1;
};

/// One knife.
class Knife : public Item {
 public:
  /// Name of the template spawned as the knife in the processing scene.
  std::string knife_prefab;
  /// Pointer speed above which a hit may break a scale instead of wearing it down.
  int maxSpeed = 0;
  /// Durability one hit takes from a scale.
  int damage = 0;
};

}  // namespace tw
