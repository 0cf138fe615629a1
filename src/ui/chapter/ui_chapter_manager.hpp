#pragma once

#include <memory>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"

namespace tw {

struct AsyncSceneLoad;

/// A Play button of its own that starts the chapter in build index 2. The button hides itself on the first press,
/// so the chapter is loaded once.
class UIChapterManager : public Component {
 public:
  static constexpr int kChapterSceneIndex = 2;

  std::string_view TypeName() const override { return "UIChapterManager"; }

  /// Bound to the Play button.
  void BtnPlay();

  Handle<Node> obj_btn_play;

 private:
  std::shared_ptr<AsyncSceneLoad> load_;
};

}  // namespace tw
