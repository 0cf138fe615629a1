#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tw {

/// A map from text keys that remembers insertion order, for saved dictionaries whose order shows in the save and
/// on screen (the fish collection). Replacing the value of a present key keeps its position. The entries sit in a
/// vector, which keeps the order and the iteration cheap, beside a hash index: the maps are read from stored and
/// remote text, which may hold any number of keys, and building one must stay linear in its size.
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
  void Set(std::string_view key, V value) { Slot(key) = std::move(value); }

  /// The value under `key`, added at the end with a default value when missing.
  V& operator[](std::string_view key) { return Slot(key); }

  /// Removes the key; the others keep their order. Returns whether it was there. Linear: the later entries move up.
  bool Erase(std::string_view key) {
    const size_t i = IndexOf(key);
    if (i == kMissing) return false;
    index_.erase(index_.find(key));
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    for (size_t later = i; later < entries_.size(); ++later) index_.find(entries_[later].first)->second = later;
    return true;
  }

  size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

  /// Position access, for changing every value in order; keys change only through Set and Erase.
  const std::string& KeyAt(size_t index) const { return entries_.at(index).first; }
  V& ValueAt(size_t index) { return entries_.at(index).second; }
  const V& ValueAt(size_t index) const { return entries_.at(index).second; }

  /// Iteration in insertion order, read-only so a key cannot be changed into a duplicate.
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  /// Equal when the same keys hold the same values in the same order.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  static constexpr size_t kMissing = static_cast<size_t>(-1);

  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  size_t IndexOf(std::string_view key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? kMissing : found->second;
  }

  V& Slot(std::string_view key) {
    const size_t i = IndexOf(key);
    if (i != kMissing) return entries_[i].second;
    V& added = entries_.emplace_back(std::string(key), V{}).second;
    index_.emplace(std::string(key), entries_.size() - 1);
    return added;
  }

  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> index_;
};

}  // namespace tw
