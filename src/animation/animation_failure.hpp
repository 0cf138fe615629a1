#pragma once

#include <stdexcept>
#include <string>

namespace tw {

/// Base of the failures the animation framework catches: a block step catches every one of them, and a condition
/// lookup retries after a MissingReference.
class AnimationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Something a condition or handler reads is gone: an empty handle, a walker that was never found, a missing map.
class MissingReference : public AnimationError {
 public:
  using AnimationError::AnimationError;
};

/// A block cannot play: no clip, no handler, or the handler failed.
class AnimationFailure : public AnimationError {
 public:
  using AnimationError::AnimationError;
};

}  // namespace tw
