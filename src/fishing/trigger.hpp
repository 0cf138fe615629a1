#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/event.hpp"

namespace tw {

/// An event a scene binds, raised on request.
class Trigger : public Component {
 public:
  std::string_view TypeName() const override { return "Trigger"; }
  void runEvent() { triggerEvent.Raise(); }

  Event<> triggerEvent;
};

}  // namespace tw
