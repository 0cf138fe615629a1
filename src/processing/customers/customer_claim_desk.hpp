#pragma once

namespace tw {

/// Where a customer's money bag is cashed: the hub's claim-money popup. The queue sits below the menus, so the
/// scene builder hands it this view of the panel switcher.
class CustomerClaimDesk {
 public:
  virtual ~CustomerClaimDesk() = default;
  /// Whether the popup can be opened now (the hub's panel switcher exists).
  virtual bool IsOpen() const = 0;
  /// Opens the popup, or queues it behind one already open, for `money` paid by a customer.
  virtual void EnableClaimMenu(int money) = 0;
};

}  // namespace tw
