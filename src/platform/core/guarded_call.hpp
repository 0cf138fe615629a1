#pragma once

#include <exception>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"

namespace tw {

/// Runs one component callback behind the failure boundary; the label is built only when something was thrown.
template <class F>
void GuardedCall(Component& c, const char* callback, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string(c.TypeName()) + "." + callback + " on '" + c.GetNode().Name() + "' failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(c.TypeName()) + "." + callback + " on '" + c.GetNode().Name() + "' failed");
  }
}

}  // namespace tw
