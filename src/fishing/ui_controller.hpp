#pragma once

#include <string_view>

#include "platform/core/component.hpp"

namespace tw {

/// An interface marker without behaviour.
class UIController : public Component {
 public:
  std::string_view TypeName() const override { return "UIController"; }
};

}  // namespace tw
