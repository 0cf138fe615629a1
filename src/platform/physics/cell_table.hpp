#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw::physics_detail {

/// The cells of a grid by key, in one flat array probed in order from the key's hash: a lookup reads one slot and
/// then the cell's own list, where a node-based map reads a bucket, a node and then the list. A cell that empties
/// keeps its slot (a fish swimming back and forth fills and empties the same few cells every frame); empty cells
/// are dropped whenever the table grows, so it stays about the size of the cells in use.
class CellTable {
 public:
  /// The ids filed in the cell, or nullptr when it has no slot.
  const std::vector<int>* Find(std::uint64_t key) const;
  /// The ids filed in the cell, given a slot if it has none. Valid until the next call of At.
  std::vector<int>& At(std::uint64_t key);
  /// How many cells have a slot, empty or not.
  std::size_t Size() const { return used_; }

  /// Calls `visit(ids)` for every cell with a slot until it returns false; returns whether none did.
  template <class F>
  bool ForEach(F&& visit) const {
    for (const Slot& s : slots_)
      if (s.used && !visit(s.ids)) return false;
    return true;
  }

 private:
  struct Slot {
    std::uint64_t key = 0;
    bool used = false;
    std::vector<int> ids;
  };

  std::size_t Home(std::uint64_t key) const;
  void Grow();

  std::vector<Slot> slots_;  // a power of two long, never more than half used
  std::size_t used_ = 0;
};

}  // namespace tw::physics_detail
