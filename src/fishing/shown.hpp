#pragma once

#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"

namespace tw {

/// Shows or hides a hub object that may be gone (an indicator, a hint, the action button); a gone one is skipped.
inline void SetShown(const Handle<Node>& object, bool shown) {
  if (Node* node = object.Get()) node->SetActive(shown);
}

}  // namespace tw
