/*
 * Keeps preferences in a map under a recursive mutex, and gives transactions their undo by copying
 * the whole map at the outermost begin and putting it back when the writes are discarded.
 */
#include "platform/prefs/memory_prefs.hpp"

namespace tw {

bool MemoryPrefs::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  return true;
}

std::optional<PrefValue> MemoryPrefs::Load(std::string_view key) {
  std::lock_guard lock(mutex_);
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool MemoryPrefs::Store(std::string_view key, const PrefValue& value) {
  std::lock_guard lock(mutex_);
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  return true;
}

void MemoryPrefs::BeginWrites() {
  mutex_.lock();
  // Nested begins only raise the depth, so the snapshot stays the state before the outermost one.
  if (transaction_depth_++ == 0) before_transaction_ = values_;
}

void MemoryPrefs::EndWrites(bool keep) {
  if (--transaction_depth_ == 0) {
    if (!keep) values_ = std::move(before_transaction_);
    before_transaction_.clear();
  }
  // Releases one level of the lock taken in BeginWrites, so both must run on the same thread.
  mutex_.unlock();
}

}  // namespace tw
