#include "platform/physics/cell_table.hpp"

#include <utility>

namespace tw::physics_detail {

std::size_t CellTable::Home(std::uint64_t key) const {
  // Neighbouring cells differ in a few low bits of either half of the key: mix them all over the word.
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  return static_cast<std::size_t>(key) & (slots_.size() - 1);
}

const std::vector<int>* CellTable::Find(std::uint64_t key) const {
  if (slots_.empty()) return nullptr;
  for (std::size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
    const Slot& s = slots_[i];
    if (!s.used) return nullptr;
    if (s.key == key) return &s.ids;
  }
}

std::vector<int>& CellTable::At(std::uint64_t key) {
  if (slots_.empty() || (used_ + 1) * 2 > slots_.size()) Grow();
  for (std::size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
    Slot& s = slots_[i];
    if (s.used && s.key == key) return s.ids;
    if (!s.used) {
      s.used = true;
      s.key = key;
      ++used_;
      return s.ids;
    }
  }
}

void CellTable::Grow() {
  std::vector<Slot> old;
  old.swap(slots_);
  std::size_t kept = 0;
  for (const Slot& s : old) kept += s.used && !s.ids.empty() ? 1 : 0;
  std::size_t size = 16;
  while (size < 4 * (kept + 1)) size *= 2;
  slots_.resize(size);
  used_ = 0;
  for (Slot& s : old)
    if (s.used && !s.ids.empty()) At(s.key) = std::move(s.ids);
}

}  // namespace tw::physics_detail
