/*
 * Brackets a store's writes by object lifetime, keeping them unless an exception ends the scope.
 */
#include "platform/prefs/prefs_transaction.hpp"

#include <exception>
#include <utility>

namespace tw {

PrefsTransaction::PrefsTransaction(std::shared_ptr<PrefsStore> store)
    : store_(std::move(store)), exceptions_at_begin_(std::uncaught_exceptions()) {
  store_->BeginWrites();
}

// Compares counts because a scope opened during unwinding starts at 1 and must still commit at 1.
PrefsTransaction::~PrefsTransaction() { store_->EndWrites(std::uncaught_exceptions() <= exceptions_at_begin_); }

}  // namespace tw
