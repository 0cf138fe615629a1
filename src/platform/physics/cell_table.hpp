#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw::physics_detail {

/// The cells of a grid by key. The keys sit alone in one flat array probed in order from the key's hash, and the
/// cells' lists in another, packed: a lookup reads a few neighbouring keys and then the list, where a node-based
/// map reads a bucket, a node and then the list, and the keys of a whole sea fit in a few pages of cache. A cell
/// that empties keeps its place (a fish swimming back and forth fills and empties the same few cells every
/// frame); empty cells are dropped whenever the table grows, so it stays about the size of the cells in use.
class CellTable {
 public:
  /// The ids filed in the cell, or nullptr when it has no place.
  const std::vector<int>* Find(std::uint64_t key) const;
  /// The ids filed in the cell, given a place if it has none (the table grows only then). Valid until the next
  /// call of At.
  std::vector<int>& At(std::uint64_t key);
  /// How many cells have a place, empty or not.
  std::size_t Size() const { return lists_.size(); }

  /// Calls `visit(ids)` for every cell with a place until it returns false; returns whether none did.
  template <class F>
  bool ForEach(F&& visit) const {
    for (const std::vector<int>& ids : lists_)
      if (!visit(ids)) return false;
    return true;
  }

 private:
  // No cell has this key: a grid's cell coordinates stay far inside what 32 bits count.
  static constexpr std::uint64_t kFree = std::uint64_t{1} << 63;

  /// The slot that holds `key`, or the free slot where it would go.
  std::size_t Probe(std::uint64_t key) const;
  void Grow();

  std::vector<std::uint64_t> keys_;    // a power of two long, never more than half taken; kFree where free
  std::vector<std::uint32_t> places_;  // by slot of keys_: the cell's index in lists_
  std::vector<std::vector<int>> lists_;
  std::vector<std::uint64_t> list_keys_;  // by index of lists_
};

}  // namespace tw::physics_detail
