#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

/// A map from text keys that remembers insertion order, for saved dictionaries whose order shows in the save and
/// on screen (the fish collection). Replacing the value of a present key keeps its position. Lookups are linear:
/// these maps hold tens of entries, and a vector keeps the order and the iteration cheap.
template <class V>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, V>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  bool Contains(std::string_view key) const { return IndexOf(key) != kMissing; }

  /// The value under `key`, or nullptr. The pointer is for the current call only: any insertion may move values.
  V* Find(std::string_view key) {
    const size_t i = IndexOf(key);
    return i == kMissing ? nullptr : &entries_[i].second;
  }
  const V* Find(std::string_view key) const {
    const size_t i = IndexOf(key);
    return i == kMissing ? nullptr : &entries_[i].second;
  }

  /// Adds the key at the end, or replaces its value in place.
  void Set(std::string_view key, V value) {
    const size_t i = IndexOf(key);
    if (i == kMissing) {
      entries_.emplace_back(std::string(key), std::move(value));
    } else {
      entries_[i].second = std::move(value);
    }
  }

  /// The value under `key`, added at the end with a default value when missing.
  V& operator[](std::string_view key) {
    const size_t i = IndexOf(key);
    if (i != kMissing) return entries_[i].second;
    return entries_.emplace_back(std::string(key), V{}).second;
  }

  /// Removes the key; the others keep their order. Returns whether it was there.
  bool Erase(std::string_view key) {
    const size_t i = IndexOf(key);
    if (i == kMissing) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }

  size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

  /// Position access, for changing every value in order; keys change only through Set and Erase.
  const std::string& KeyAt(size_t index) const { return entries_.at(index).first; }
  V& ValueAt(size_t index) { return entries_.at(index).second; }
  const V& ValueAt(size_t index) const { return entries_.at(index).second; }

  /// Iteration in insertion order, read-only so a key cannot be changed into a duplicate.
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  /// Equal when the same keys hold the same values in the same order.
  bool operator==(const OrderedMap& other) const = default;

 private:
  static constexpr size_t kMissing = static_cast<size_t>(-1);

  size_t IndexOf(std::string_view key) const {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].first == key) return i;
    return kMissing;
  }

  std::vector<Entry> entries_;
};

}  // namespace tw
