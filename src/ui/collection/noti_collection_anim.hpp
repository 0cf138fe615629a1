#pragma once

#include <string_view>

#include "platform/anim/animator.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

/// The short notice of a species caught for the first time. Its open clip plays on real time and ends with the
/// "CloseAnim" event, which hides the notice again, so the next notice can follow.
class NotiCollectionAnim : public Component {
 public:
  static constexpr const char* kOpenState = "Open";

  std::string_view TypeName() const override { return "NotiCollectionAnim"; }
  void OnCreate() override;

  /// Shows the notice and plays its clip from the start.
  void OpenAnim();
  void CloseAnim();
  bool Is_open() const { return is_open; }

  Handle<Animator> anim;
  bool is_open = false;
};

}  // namespace tw
