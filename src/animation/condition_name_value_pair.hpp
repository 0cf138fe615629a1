#pragma once

#include <string>

namespace tw {

/// A named condition of a state master and the result that counts as holding. A blank name never holds.
struct ConditionNameValuePair {
  std::string name;
  bool value = true;

  ConditionNameValuePair() = default;
  ConditionNameValuePair(std::string n, bool v) : name(std::move(n)), value(v) {}
  ConditionNameValuePair(const ConditionNameValuePair&) = default;
  ConditionNameValuePair& operator=(const ConditionNameValuePair&) = default;
};

}  // namespace tw
