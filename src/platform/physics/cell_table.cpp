#include "platform/physics/cell_table.hpp"

#include <utility>

namespace tw::physics_detail {

std::size_t CellTable::Home(std::uint64_t key) const {
  // Neighbouring cells differ in a few low bits of either half of the key: mix them all over the word.
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  return static_cast<std::size_t>(key) & (keys_.size() - 1);
}

const std::vector<int>* CellTable::Find(std::uint64_t key) const {
  if (keys_.empty()) return nullptr;
  for (std::size_t i = Home(key);; i = (i + 1) & (keys_.size() - 1)) {
    if (keys_[i] == key) return &lists_[places_[i]];
    if (keys_[i] == kFree) return nullptr;
  }
}

std::vector<int>& CellTable::At(std::uint64_t key) {
  if ((lists_.size() + 1) * 2 > keys_.size()) Grow();
  for (std::size_t i = Home(key);; i = (i + 1) & (keys_.size() - 1)) {
    if (keys_[i] == key) return lists_[places_[i]];
    if (keys_[i] == kFree) {
      keys_[i] = key;
      places_[i] = static_cast<std::uint32_t>(lists_.size());
      list_keys_.push_back(key);
      return lists_.emplace_back();
    }
  }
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
