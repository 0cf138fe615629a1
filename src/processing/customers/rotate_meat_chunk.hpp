#pragma once

#include <string_view>

#include "platform/core/component.hpp"

namespace tw {

/// Wobbles a flying meat chunk about its centre.
class RotateMeatChunk : public Component {
 public:
  void OnFrame() override;
  std::string_view TypeName() const override { return "RotateMeatChunk"; }

  float wobbleSpeed = 2;
  /// Degrees either way.
  float wobbleAmount = 15;
  float wobbleTime = 0;
};

}  // namespace tw
