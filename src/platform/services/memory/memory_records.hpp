#pragma once

#include <mutex>
#include <vector>

namespace tw {

/// What a memory sink keeps: every record in the order it came, safe to add to from any thread.
template <class T>
class MemoryRecords {
 public:
  void Add(const T& record) {
    std::lock_guard lock(mutex_);
    records_.push_back(record);
  }
  std::vector<T> All() const {
    std::lock_guard lock(mutex_);
    return records_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<T> records_;
};

}  // namespace tw
