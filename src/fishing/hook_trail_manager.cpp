/*
 * Keeps the hook's trail and line in step with the rod and the hook. OnStart looks up both
 * renderers; after that haveTrailAndLine decides everything: true seeds the trail at the rod tip
 * and lets OnFrame refresh width, trail time and line ends, false switches both renderers off.
 */
#include "fishing/hook_trail_manager.hpp"

#include "state/player_stats.hpp"

namespace tw {

void HookTrailManager::OnStart() {
  trailRenderer = Handle<TrailRenderer>(GetNode().GetComponentInChildren<TrailRenderer>(true));
  lineRenderer = Handle<LineRenderer>(GetNode().GetComponentInChildren<LineRenderer>(true));
  if (haveTrailAndLine) {
    if (TrailRenderer* trail = trailRenderer.Get(); trail && rod_point.Get()) trail->AddPosition(rod_point->Position());
    return;
  }
  if (TrailRenderer* trail = trailRenderer.Get()) trail->SetEnabled(false);
  if (LineRenderer* line = lineRenderer.Get()) line->SetEnabled(false);
  if (SpriteRenderer* sprite = spr_hook.Get()) sprite->flip_x = false;
}

void HookTrailManager::OnFrame() {
  if (!haveTrailAndLine) return;
  LineRenderer* line = lineRenderer.Get();
  if (line) {
    line->SetWidth(width);
    line->SetEnabled(true);
  }
  if (TrailRenderer* trail = trailRenderer.Get()) {
    trail->start_width = trail->end_width = width;
    const PlayerStats* stats = PlayerStats::Instance();
    // Without stats or a rod the trail lasts bufferTime alone; a rod with maxDepthTime 10 gives 3
    // + 10 = 13 seconds.
    const int depth_time = stats && stats->currentRod ? stats->currentRod->maxDepthTime : 0;
    trail->time = static_cast<float>(bufferTime + depth_time);
  }
  const Node* rod = rod_point.Get();
  const Node* end = hookPoint.Get();
  // startpoint only opens this gate: until enableRetractionLine sets it no ends are written, and
  // the line then starts at rod_point.
  if (line && startpoint.Get() && rod && end) {
    line->SetPositionCount(2);
    line->use_world_space = true;
    line->SetPosition(0, rod->Position());
    line->SetPosition(1, end->Position());
  }
}

void HookTrailManager::enableRetractionLine(Node* newStartPoint) {
  // This toggles the flip, so a second call would turn the sprite back.
  if (!haveTrailAndLine)
    if (SpriteRenderer* sprite = spr_hook.Get()) sprite->flip_x = !sprite->flip_x;
  if (TrailRenderer* trail = trailRenderer.Get()) trail->SetEnabled(false);
  if (LineRenderer* line = lineRenderer.Get()) line->SetEnabled(true);
  startpoint = Handle<Node>(newStartPoint);
}

}  // namespace tw
