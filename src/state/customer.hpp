#pragma once

#include <string>

namespace tw {

/// One customer of the queue at the counter (authored data).
class Customer {
 public:
  std::string customer_name;
  /// Name of the template of the customer object that walks in.
  std::string customer_prefab;
  /// Total dish value the customer must eat before paying.
  int hunger = 1000;
  /// Money paid when satisfied.
  int moneyToGive = 100;
};

}  // namespace tw
