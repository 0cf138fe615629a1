#pragma once

#include <memory>

#include "platform/prefs/prefs_store.hpp"

namespace tw {

/// A scope whose writes to one store land together: every set and delete made through the store while the scope
/// lives is committed when it closes, so a kill inside it leaves the store as it was before the scope began.
/// Scopes nest; only the outermost commits. A scope left by an exception discards its writes, so a half-done
/// operation never reaches the disk. Meanwhile other threads' calls to the store wait for the scope to close.
class PrefsTransaction {
 public:
  explicit PrefsTransaction(std::shared_ptr<PrefsStore> store);
  ~PrefsTransaction();
  PrefsTransaction(const PrefsTransaction&) = delete;
  PrefsTransaction& operator=(const PrefsTransaction&) = delete;

 private:
  std::shared_ptr<PrefsStore> store_;
  int exceptions_at_begin_;
};

}  // namespace tw
