#pragma once

#include <memory>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class Knife;
class ScalingSceneManager;

/// Spawns the equipped knife once the fish has moved onto the board.
class KnifeManager : public Component {
 public:
  std::string_view TypeName() const override { return "KnifeManager"; }

  void Active();

  std::shared_ptr<const Knife> defaultKnife;
  std::shared_ptr<const Knife> currentKnife;
  Handle<ScalingSceneManager> scalingSceneManager;
  Handle<Node> trs_knife_df;
};

}  // namespace tw
