/*
 * Drives one world: advances its clocks, runs the frame's phases in a fixed order, sends
 * components their lifecycle callbacks and swaps scenes. New components wait in added_ until
 * MergeAdded sorts them into components_, so walks by index keep their place. Those made by a
 * template or scene builder also wait in batch_ until the outermost builder returns; then all get
 * OnCreate before the first OnEnable, and OnStart follows later. Within Step, destroys are
 * finished and pending loads applied after the frame's callbacks and before rendering.
 */
#include "platform/core/world.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/guarded_call.hpp"
#include "platform/core/log.hpp"
#include "platform/core/prefetch.hpp"

namespace tw {
namespace {

// With fixed steps of 0.02 s, 8 steps cover 0.16 s. A frame at the longest delta of 1/3 s would
// otherwise owe 16 steps at time scale 1.
constexpr int kMaxPhysicsStepsPerFrame = 8;

}  // namespace

bool World::Live(const Component* c) { return !c->IsDestroyed() && !c->destroy_requested_; }

World::World() = default;

// Runs in the destructor's body, while the scheduler, systems and queue still exist for the
// callbacks that the destroys send.
World::~World() { DestroyRoots(true); }

void World::Guard(std::string_view what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + " failed");
  }
}

// A negative, infinite or NaN scale becomes 0, which pauses game time. The value is only stored
// here: Step adopts it at its start, so the scale stays the same throughout a frame.
void World::SetTimeScale(float scale) { requested_time_scale_ = scale >= 0 && std::isfinite(scale) ? scale : 0; }

// ---------------------------------------------------------------------------------------------------------------
// Frame

void World::Step(double raw_delta) {
  if (!std::isfinite(raw_delta) || raw_delta < 0) raw_delta = 0;
  in_step_ = true;
  // Wall time takes the delta before clamping. For a raw delta of 10 s at time scale 0.5, wall
  // time gains 10, real time 1/3 and game time 1/6.
  time_.real_time_since_startup += raw_delta;
  float unscaled = static_cast<float>(std::min<double>(raw_delta, Time::kMaxFrameDelta));
  time_.time_scale = requested_time_scale_;
  time_.unscaled_delta = unscaled;
  time_.delta = unscaled * time_.time_scale;
  time_.time += time_.delta;
  time_.real_time += unscaled;
  ++time_.frame;

  queue_.Drain();
  RunSystems("input", [&](WorldSystem& s) { s.Input(*this); });
  RunPhysics();
  // Starts come after physics and before OnFrame, so a component created by input or a physics
  // callback has had OnStart before its first OnFrame.
  RunPendingStarts();
  RunComponents("OnFrame", Component::kFrameHook, [](Component& c) { c.OnFrame(); });
  scheduler_.RunRoutines(false);
  scheduler_.RunInvokes();
  RunSystems("tweens", [&](WorldSystem& s) { s.Tweens(*this); });
  RunComponents("OnAfterFrame", Component::kAfterFrameHook, [](Component& c) { c.OnAfterFrame(); });
  RunSystems("after frame", [&](WorldSystem& s) { s.AfterFrame(*this); });
  FinishDestroys();
  // Follows the last component callbacks, so no caller is unloaded while it runs, and precedes
  // rendering, so a newly loaded scene is drawn in this same frame.
  ApplyPendingLoad();
  RunSystems("render", [&](WorldSystem& s) { s.Render(*this); });
  in_step_ = false;
}

template <class Hook>
void World::RunSystems(std::string_view what, Hook&& hook) {
  // If the system at index 2 has another inserted in front of it, it moves to 3 and the walk
  // resumes at 4. The newcomer misses this round, whereas one added behind still gets its turn.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    WorldSystem* system = systems_[i].system.get();
    Guard(what, [&] { hook(*system); });
    // A hook may add a system (EnsureSystem from a callback) in front of this one: carry on after this one.
    while (systems_[i].system.get() != system) ++i;
  }
}

template <class Callback>
void World::RunComponents(const char* what, std::uint8_t hook, Callback&& callback) {
  // Merging here, before the walk, lets components added since the last one take part. A set bit
  // in idle_hooks_ means the component has no use for that hook, and the walk can skip it without
  // touching the component's memory.
  MergeAdded();
  // By index, as the list is only ever changed outside these walks: components added meanwhile wait in added_.
  WalkAhead(
      components_, [&](std::size_t i) { return (idle_hooks_[i] & hook) == 0; },
      [&](std::size_t i) {
        Component* c = components_[i];
        if (c && c->started_ && c->IsRunning()) GuardedCall(*c, what, [&] { callback(*c); });
      });
}

void World::RunPhysics() {
  // At time scale 0 no step runs, so routines waiting for a physics step stay suspended too.
  if (time_.delta <= 0) return;
  // Time left over carries into the next frame: a delta of 0.05 with steps of 0.02 gives two steps
  // and leaves about 0.01.
  physics_accumulator_ += time_.delta;
  int steps = 0;
  while (physics_accumulator_ >= time_.fixed_delta && steps < kMaxPhysicsStepsPerFrame) {
    physics_accumulator_ -= time_.fixed_delta;
    ++steps;
    RunComponents("OnPhysicsStep", Component::kPhysicsStepHook, [](Component& c) { c.OnPhysicsStep(); });
    RunSystems("physics step", [&](WorldSystem& s) { s.PhysicsStep(*this, time_.fixed_delta); });
    // Must come before the routine pass, which resumes only waits stamped with a lower step count.
    ++time_.physics_steps;
    scheduler_.RunRoutines(true);
  }
  // A long hitch is not made up for later: the simulation slows down rather than spiralling.
  if (steps == kMaxPhysicsStepsPerFrame && physics_accumulator_ > time_.fixed_delta) physics_accumulator_ = 0;
}

void World::RunPendingStarts() {
  MergeAdded();
  if (pending_start_.empty()) return;
  std::vector<Component*> batch;
  // Swapped out first, because RunStarts puts components that cannot start yet back into
  // pending_start_; they wait for a later pass instead of being met again in this one.
  batch.swap(pending_start_);
  SortByOrder(batch);
  RunStarts(batch);
}

void World::RunStarts(const std::vector<Component*>& batch) {
  for (Component* c : batch) {
    // A component enabled twice before its first start is listed twice; started_ lets the second
    // entry fall through.
    if (c->IsDestroyed() || c->destroy_requested_ || c->started_) continue;
    if (!c->created_ || !c->IsRunning()) {
      pending_start_.push_back(c);  // starts at its first activation
      continue;
    }
    // Set before the call, so OnStart is not sent again if it throws or leads back here.
    c->started_ = true;
    GuardedCall(*c, "OnStart", [&] { c->OnStart(); });
  }
}

void World::SendFocus(bool has_focus) {
  // Liveness is checked again at each turn, since an earlier callback may have asked for the
  // destruction of a later component in the snapshot.
  for (Component* c : LiveSnapshot())
    if (Live(c) && c->created_ && c->IsRunning()) GuardedCall(*c, "OnFocus", [&] { c->OnFocus(has_focus); });
}

void World::SendPause(bool paused) {
  for (Component* c : LiveSnapshot())
    if (Live(c) && c->created_ && c->IsRunning()) GuardedCall(*c, "OnPause", [&] { c->OnPause(paused); });
}

std::vector<Component*> World::LiveSnapshot() const {
  // A copy, so a callback that adds components (or a send from inside a frame) never disturbs a running walk.
  std::vector<Component*> all;
  all.reserve(components_.size() - component_holes_ + added_.size());
  for (Component* c : components_)
    if (c) all.push_back(c);
  all.insert(all.end(), added_.begin(), added_.end());
  // Components in added_ are not in order yet, and merging them here could move components_ under
  // a walk that is still running, so the copy is sorted instead.
  SortByOrder(all);
  return all;
}

void World::DeliverContact(Node& node, ContactPhase phase, const Contact2D& contact) {
  if (node.destroy_requested_ || node.IsDestroyed() || !node.ActiveInTree()) return;
  // Pointers are copied because a contact callback may attach a component to this node and so make
  // its own list reallocate.
  std::vector<Component*> targets;
  for (auto& c : node.components_) targets.push_back(c.get());
  for (Component* c : targets) {
    if (!c->created_ || !c->IsRunning()) continue;
    switch (phase) {
      case ContactPhase::Begin: GuardedCall(*c, "OnContactBegin", [&] { c->OnContactBegin(contact); }); break;
      case ContactPhase::Stay: GuardedCall(*c, "OnContactStay", [&] { c->OnContactStay(contact); }); break;
      case ContactPhase::End: GuardedCall(*c, "OnContactEnd", [&] { c->OnContactEnd(contact); }); break;
    }
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Nodes and lifecycle

Node* World::CreateNode(std::string name, Node* parent) {
  auto node = std::make_shared<Node>(*this, std::move(name));
  node->sequence_ = ++next_sequence_;
  Node* raw = node.get();
  if (parent) {
    raw->parent_ = parent;
    raw->destroy_requested_ = parent->destroy_requested_;  // a child of a doomed node goes with it
    parent->children_.push_back(std::move(node));
  } else {
    // building_scene_ is -1 outside a scene's build, in which case the root belongs to the current
    // scene.
    raw->scene_ = building_scene_ >= 0 ? building_scene_ : current_scene_;
    roots_.push_back(std::move(node));
  }
  return raw;
}

Node* World::Instantiate(const std::string& template_name, Node* parent) {
  const auto* build = templates_.Find(template_name);
  if (!build) {
    Log::Error("unknown template '" + template_name + "'");
    return nullptr;
  }
  // A copy: a builder that registers templates may move the registry's entries while it runs.
  std::function<void(Node&)> builder = *build;
  Node* node = CreateNode(template_name + "(Clone)", parent);
  // While the depth is above 0, attached components only queue up, so OnCreate sees the finished
  // tree. A nested Instantiate leaves its components to the outermost builder. If the builder
  // throws, the error is logged and the partly built node is still brought to life and returned.
  ++batch_depth_;
  Guard("template '" + template_name + "'", [&] { builder(*node); });
  if (--batch_depth_ == 0) {
    std::vector<Component*> batch;
    batch.swap(batch_);
    RunCreateAndEnable(std::move(batch));
  }
  return node;
}

void World::OnComponentAttached(Component& c) {
  c.sequence_ = ++next_sequence_;
  added_.push_back(&c);
  // A component attached to a doomed node is doomed as well; SendCreate then passes it over, so it
  // gets no callbacks from being attached.
  if (c.node_->destroy_requested_) c.destroy_requested_ = true;
  if (batch_depth_ > 0) {
    c.in_batch_ = true;
    batch_.push_back(&c);
  } else {
    RunCreateAndEnable({&c});
  }
}

// Lower execution order runs first, and ties go to the one attached earlier. Sequence numbers are
// not reused, so two different components never compare as equal and merges give one definite
// order.
bool World::RunsBefore(const Component* a, const Component* b) {
  int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
  if (oa != ob) return oa < ob;
  return a->sequence_ < b->sequence_;
}

void World::SortByOrder(std::vector<Component*>& list) { std::stable_sort(list.begin(), list.end(), RunsBefore); }

void World::SendCreate(Component& c) {
  if (c.created_ || !Live(&c)) return;
  c.created_ = true;
  GuardedCall(c, "OnCreate", [&] { c.OnCreate(); });
}

void World::SendEnable(Component& c) {
  // OnCreate may have disabled the component or asked for its destruction, so its state is tested
  // afresh. enable_sent_ pairs each OnEnable with at most one OnDisable.
  if (!c.created_ || c.enable_sent_ || !Live(&c) || !c.IsRunning()) return;
  c.enable_sent_ = true;
  GuardedCall(c, "OnEnable", [&] { c.OnEnable(); });
}

void World::SendDisable(Component& c) {
  if (!c.enable_sent_) return;
  // Cleared before the call, so an OnDisable that deactivates its own node again does not receive
  // a second one.
  c.enable_sent_ = false;
  GuardedCall(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::RunCreateAndEnable(std::vector<Component*> batch) {
  SortByOrder(batch);
  // Cleared before any callback runs, as Activate ignores components marked as batched and a
  // callback may activate one of these.
  for (Component* c : batch) c->in_batch_ = false;
  // Components on inactive nodes are left out entirely and get OnCreate when Activate first
  // reaches them.
  for (Component* c : batch)
    if (c->node_->ActiveInTree()) SendCreate(*c);
  for (Component* c : batch) {
    if (!c->created_ || !Live(c)) continue;
    SendEnable(*c);
    if (!c->started_) pending_start_.push_back(c);
  }
}

void World::CollectSubtree(Node& node, std::vector<Component*>& out, bool only_active) {
  // A destroyed child lingers in its parent's list until the end of its destroy batch.
  if (node.destroyed_ || (only_active && !node.active_flag_)) return;
  for (auto& c : node.components_) out.push_back(c.get());
  for (auto& child : node.children_) CollectSubtree(*child, out, only_active);
}

void World::Activate(Node& node) {
  std::vector<Component*> list;
  CollectSubtree(node, list, true);
  // Components still in a builder's batch get their callbacks when that batch ends; sending them
  // now would show them a half-built tree.
  std::erase_if(list, [](Component* c) { return c->in_batch_; });
  RunCreateAndEnable(std::move(list));
}

void World::Deactivate(Node& node) {
  std::vector<Component*> list;
  // Inactive nodes are included, and SendDisable ignores components that were not enabled.
  // Routines end here, but delayed calls stay scheduled and run even while the node is inactive.
  CollectSubtree(node, list, false);
  for (Component* c : list) {
    SendDisable(*c);
    scheduler_.StopRoutinesOf(*c);
  }
}

// Keeps components_ sorted by RunsBefore, apart from null holes. With orders 0, 0, 5 listed, a new
// 5 is appended, while a new 0 belongs before the old 5 and takes the full merge.
void World::MergeAdded() {
  if (added_.empty()) return;
  std::vector<Component*> fresh;
  fresh.swap(added_);
  SortByOrder(fresh);
  // Trailing holes go first, so the common case (everything new runs after everything listed) is an append.
  while (!components_.empty() && !components_.back()) {
    components_.pop_back();
    idle_hooks_.pop_back();
    --component_holes_;
  }
  // Both lists are sorted, so comparing the last listed with the first new one settles it for all
  // of them.
  if (components_.empty() || RunsBefore(components_.back(), fresh.front())) {
    for (Component* c : fresh) {
      c->slot_ = components_.size();
      c->listed_ = true;
      components_.push_back(c);
      idle_hooks_.push_back(c->idle_hooks_);
    }
    return;
  }
  // RunsBefore dereferences both arguments, so the holes must be gone before the merge.
  std::erase(components_, nullptr);
  std::vector<Component*> merged;
  merged.reserve(components_.size() + fresh.size());
  std::merge(components_.begin(), components_.end(), fresh.begin(), fresh.end(), std::back_inserter(merged),
             RunsBefore);
  components_.swap(merged);
  component_holes_ = 0;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    components_[i]->slot_ = i;
    components_[i]->listed_ = true;
  }
  RelistHooks();
}

void World::RelistHooks() {
  idle_hooks_.resize(components_.size());
  // A hole is marked idle for every hook, so walks skip it just like a component with nothing to
  // do.
  for (std::size_t i = 0; i < components_.size(); ++i)
    idle_hooks_[i] = components_[i] ? components_[i]->idle_hooks_ : std::uint8_t{Component::kEveryHook};
}

void World::SurviveSceneLoads(Node* node) {
  if (!node) return;
  // Scene loads look at the flag on roots alone, so a child has to become a root for its mark to
  // count.
  if (node->parent_) node->SetParent(nullptr, true);
  node->persistent_ = true;
}

bool World::SurvivesSceneLoads(const Node* node) const {
  while (node && node->parent_) node = node->parent_;
  return node && node->persistent_;
}

// ---------------------------------------------------------------------------------------------------------------
// Lookups

bool World::VisitNode(Node& node, const std::function<bool(Node&)>& visit) {
  // True means carry on, so a hidden or doomed subtree is skipped without ending the whole search.
  if (node.destroy_requested_ || !node.active_flag_) return true;
  if (!visit(node)) return false;
  for (std::size_t i = 0; i < node.children_.size(); ++i)
    if (!VisitNode(*node.children_[i], visit)) return false;
  return true;
}

void World::VisitActive(const std::function<bool(Node&)>& visit) const {
  for (std::size_t i = 0; i < roots_.size(); ++i)
    if (!VisitNode(*roots_[i], visit)) return;
}

// Returns the first match with parents before children and roots in list order, or nullptr. Nodes
// that are inactive or about to be destroyed are not found.
Node* World::FindByName(std::string_view name) const {
  Node* found = nullptr;
  VisitActive([&](Node& n) {
    if (n.name_ == name) found = &n;
    return found == nullptr;
  });
  return found;
}

Node* World::FindByTag(std::string_view tag) const {
  Node* found = nullptr;
  VisitActive([&](Node& n) {
    if (n.tag_ == tag) found = &n;
    return found == nullptr;
  });
  return found;
}

std::vector<Node*> World::FindAllByTag(std::string_view tag) const {
  std::vector<Node*> out;
  VisitActive([&](Node& n) {
    if (n.tag_ == tag) out.push_back(&n);
    return true;
  });
  return out;
}

// ---------------------------------------------------------------------------------------------------------------
// Scenes

bool World::RequestLoad(const SceneInfo* scene, std::shared_ptr<AsyncSceneLoad> async, std::string_view what) {
  if (!scene) {
    Log::Error("cannot load scene " + std::string(what) + ": no such scene");
    return false;
  }
  // The newest request wins. The replaced operation is kept aside so that it can still be reported
  // as done.
  if (pending_load_.async) superseded_loads_.push_back(pending_load_.async);
  pending_load_ = {*scene, std::move(async), false};
  return true;
}

bool World::LoadScene(int build_index) {
  return RequestLoad(scenes_.ByIndex(build_index), nullptr, std::to_string(build_index));
}
bool World::LoadScene(const std::string& name) { return RequestLoad(scenes_.ByName(name), nullptr, "'" + name + "'"); }

std::shared_ptr<AsyncSceneLoad> World::LoadSceneAsync(int build_index) {
  auto op = std::make_shared<AsyncSceneLoad>();
  if (!RequestLoad(scenes_.ByIndex(build_index), op, std::to_string(build_index))) return nullptr;
  return op;
}
std::shared_ptr<AsyncSceneLoad> World::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncSceneLoad>();
  if (!RequestLoad(scenes_.ByName(name), op, "'" + name + "'")) return nullptr;
  return op;
}

bool World::LoadSceneNow(int build_index) {
  return LoadNowOrAtFrameEnd(scenes_.ByIndex(build_index), std::to_string(build_index));
}

bool World::LoadSceneNow(const std::string& name) {
  return LoadNowOrAtFrameEnd(scenes_.ByName(name), "'" + name + "'");
}

bool World::LoadNowOrAtFrameEnd(const SceneInfo* scene, const std::string& what) {
  if (!scene) {
    Log::Error("cannot load scene " + what + ": no such scene");
    return false;
  }
  if (in_step_) {
    // Unloading now would free the caller while its callback runs.
    Log::Warning("scene " + what + " asked to load during a frame: it loads at the end of the frame");
    return RequestLoad(scene, nullptr, what);
  }
  // A copy, because the build function may register scenes and move the registry's entries while
  // it runs.
  SceneInfo copy = *scene;
  LoadSceneInfo(copy);
  return true;
}

void World::ApplyPendingLoad() {
  if (!pending_load_.scene) return;
  // An asynchronous load requested during frame 10 shows 0.9 at the end of that frame, then loads
  // and reports done at the end of frame 11.
  if (pending_load_.async && !pending_load_.frame_passed) {
    pending_load_.frame_passed = true;
    pending_load_.async->progress = 0.9f;  // an asynchronous load finishes at the end of a later frame
    return;
  }
  PendingLoad load = std::move(pending_load_);
  // Emptied before loading, so a load requested by the new scene's own callbacks is kept for a
  // later frame rather than overwritten.
  pending_load_ = {};
  std::vector<std::shared_ptr<AsyncSceneLoad>> finished;
  finished.swap(superseded_loads_);
  if (load.async) finished.push_back(load.async);
  LoadSceneInfo(*load.scene);
  // A load that another request replaced still reports done, so nothing waits on it for ever.
  for (auto& op : finished) {
    op->progress = 1.0f;
    op->is_done = true;
  }
}

void World::DestroyRoots(bool include_persistent) {
  // Destroyed callbacks may create nodes; those go too, until a pass finds nothing new.
  for (;;) {
    bool any = false;
    // The copy shares ownership, so roots stay valid and the walk undisturbed if callbacks change
    // roots_.
    for (auto& root : std::vector<std::shared_ptr<Node>>(roots_)) {
      if ((root->persistent_ && !include_persistent) || root->destroy_requested_) continue;
      RequestDestroy(*root);
      any = true;
    }
    FinishDestroys();
    if (!any) return;
  }
}

void World::LoadSceneInfo(const SceneInfo& scene) {
  DestroyRoots(false);

  // The number rises with every load, so loading the same scene again still gives its nodes a new
  // one.
  ++current_scene_;
  active_scene_name_ = scene.name;
  active_scene_index_ = scene.build_index;
  building_scene_ = current_scene_;
  // Holds back the callbacks until the whole scene is placed. If the build throws, the nodes
  // placed so far remain and are started as usual.
  ++batch_depth_;
  Guard("scene '" + scene.name + "'", [&] { scene.build(*this); });
  --batch_depth_;
  building_scene_ = -1;
  if (batch_depth_ == 0) {
    std::vector<Component*> batch;
    batch.swap(batch_);
    RunCreateAndEnable(batch);
    SortByOrder(batch);
    // The scene's own starts run now, in one pass, not again from the pending list.
    std::vector<Component*> members = batch;
    std::sort(members.begin(), members.end(), std::less<Component*>());
    // This comes before RunStarts, which puts disabled members back on the pending list; clearing
    // afterwards would lose their later start. members is sorted by address for the search, while
    // batch keeps the execution order.
    std::erase_if(pending_start_, [&](Component* c) {
      return std::binary_search(members.begin(), members.end(), c, std::less<Component*>());
    });
    RunStarts(batch);
  }
  RunSystems("scene loaded", [&](WorldSystem& s) { s.SceneLoaded(*this); });
}

}  // namespace tw
