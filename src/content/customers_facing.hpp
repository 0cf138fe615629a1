#pragma once

#include <string_view>

#include "platform/core/component.hpp"

namespace tw::content {

/// Turns a customer's body to the way it goes: the poses face right, customers walk in leftwards and wait facing
/// the counter, and walk off to the right.
class CustomersFacing : public Component {
 public:
  void OnFrame() override;
  std::string_view TypeName() const override { return "CustomersFacing"; }
};

}  // namespace tw::content
