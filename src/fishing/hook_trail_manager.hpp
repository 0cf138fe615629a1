#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/trail_renderer.hpp"

namespace tw {

/// The trail of the hook's path while it dives, and the fishing line from the rod tip to the hook on its way
/// back. A hook without a line (the dive hook) shows neither and turns its sprite round for the swim home.
class HookTrailManager : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;
  std::string_view TypeName() const override { return "HookTrailManager"; }

  void enableRetractionLine(Node* newStartPoint);
  void setRodPoint(Node* point) { rod_point = Handle<Node>(point); }
  bool dontHaveTrailAndLine() const { return !haveTrailAndLine; }

  Handle<TrailRenderer> trailRenderer;
  Handle<LineRenderer> lineRenderer;
  float width = 0.3f;
  int bufferTime = 3;
  Handle<Node> hookPoint;
  Handle<Node> startpoint;
  Handle<Node> rod_point;
  bool haveTrailAndLine = true;
  Handle<SpriteRenderer> spr_hook;
};

}  // namespace tw
