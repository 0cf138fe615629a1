/*
 * A hash table with linear probing, whose slots point into a packed array of lists. Find only
 * probes, while At also adds a missing cell and calls Grow first if the slots would become more
 * than half taken. Single cells are never removed, so a probe cannot meet a gap left inside a run
 * of keys. Grow rebuilds the table through At.
 */
#include "platform/physics/cell_table.hpp"

#include <utility>

namespace tw::physics_detail {

std::size_t CellTable::Probe(std::uint64_t key) const {
  // Neighbouring cells differ in a few low bits of either half of the key: mix them all over the word.
  std::uint64_t mixed = key ^ (key >> 33);
  mixed *= 0xff51afd7ed558ccdULL;
  mixed ^= mixed >> 33;
  // The length is a power of two, so the mask acts as a remainder. At least half the slots are
  // free, which ends the probing below.
  std::size_t i = static_cast<std::size_t>(mixed) & (keys_.size() - 1);
  while (keys_[i] != key && keys_[i] != kFree) i = (i + 1) & (keys_.size() - 1);
  return i;
}

const std::vector<int>* CellTable::Find(std::uint64_t key) const {
  if (keys_.empty()) return nullptr;
  const std::size_t i = Probe(key);
  return keys_[i] == key ? &lists_[places_[i]] : nullptr;
}

std::vector<int>& CellTable::At(std::uint64_t key) {
  std::size_t i = keys_.empty() ? 0 : Probe(key);
  if (!keys_.empty() && keys_[i] == key) return lists_[places_[i]];
  if ((lists_.size() + 1) * 2 > keys_.size()) {
    Grow();
    // Growth moves every key, so the slot found before is stale.
    i = Probe(key);
  }
  keys_[i] = key;
  places_[i] = static_cast<std::uint32_t>(lists_.size());
  list_keys_.push_back(key);
  return lists_.emplace_back();
}

void CellTable::Grow() {
  std::vector<std::vector<int>> old_lists;
  std::vector<std::uint64_t> old_keys;
  old_lists.swap(lists_);
  old_keys.swap(list_keys_);
  std::size_t kept = 0;
  for (const std::vector<int>& ids : old_lists) kept += ids.empty() ? 0 : 1;
  std::size_t size = 16;
  while (size < 4 * (kept + 1)) size *= 2;
  keys_.assign(size, kFree);
  places_.assign(size, 0);
  lists_.reserve(kept);
  list_keys_.reserve(kept);
  for (std::size_t i = 0; i < old_lists.size(); ++i)
    if (!old_lists[i].empty()) At(old_keys[i]) = std::move(old_lists[i]);
}

}  // namespace tw::physics_detail
