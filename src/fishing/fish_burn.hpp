#pragma once

#include <string_view>

#include "platform/core/component.hpp"

namespace tw {

/// A fish's burn marker: it carries no behaviour of its own.
class FishBurn : public Component {
 public:
  std::string_view TypeName() const override { return "FishBurn"; }
};

}  // namespace tw
