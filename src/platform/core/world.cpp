#include "platform/core/world.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/log.hpp"

namespace tw {
namespace {

constexpr int kMaxPhysicsStepsPerFrame = 8;

// Runs one component callback behind the failure boundary; the label is built only when something was thrown.
template <class F>
void Call(Component& c, const char* callback, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string(c.TypeName()) + "." + callback + " on '" + c.GetNode().Name() + "' failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(c.TypeName()) + "." + callback + " on '" + c.GetNode().Name() + "' failed");
  }
}

}  // namespace

bool World::Live(const Component* c) { return !c->IsDestroyed() && !c->destroy_requested_; }

World::World() = default;

World::~World() {
  DestroyRoots(true);
  for (auto& r : routines_)
    if (r.co) r.co.destroy();
  routines_.clear();
}

void World::Guard(std::string_view what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + " failed");
  }
}

void World::SetTimeScale(float scale) { requested_time_scale_ = scale >= 0 && std::isfinite(scale) ? scale : 0; }

// ---------------------------------------------------------------------------------------------------------------
// Frame

void World::Step(double raw_delta) {
  if (!std::isfinite(raw_delta) || raw_delta < 0) raw_delta = 0;
  in_step_ = true;
  time_.real_time_since_startup += raw_delta;
  float unscaled = static_cast<float>(std::min<double>(raw_delta, Time::kMaxFrameDelta));
  time_.time_scale = requested_time_scale_;
  time_.unscaled_delta = unscaled;
  time_.delta = unscaled * time_.time_scale;
  time_.time += time_.delta;
  time_.real_time += unscaled;
  ++time_.frame;

  queue_.Drain();
  for (std::size_t i = 0; i < systems_.size(); ++i) Guard("input", [&] { systems_[i].system->Input(*this); });
  RunPhysics();
  RunPendingStarts();
  RunFrameCallbacks();
  RunRoutines(false);
  RunInvokes();
  for (std::size_t i = 0; i < systems_.size(); ++i) Guard("tweens", [&] { systems_[i].system->Tweens(*this); });
  RunAfterFrameCallbacks();
  for (std::size_t i = 0; i < systems_.size(); ++i) Guard("after frame", [&] { systems_[i].system->AfterFrame(*this); });
  FinishDestroys();
  ApplyPendingLoad();
  for (std::size_t i = 0; i < systems_.size(); ++i) Guard("render", [&] { systems_[i].system->Render(*this); });
  in_step_ = false;
}

void World::RunPhysics() {
  if (time_.delta <= 0) return;
  physics_accumulator_ += time_.delta;
  int steps = 0;
  while (physics_accumulator_ >= time_.fixed_delta && steps < kMaxPhysicsStepsPerFrame) {
    physics_accumulator_ -= time_.fixed_delta;
    ++steps;
    MergeAdded();
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i];
      if (c->started_ && c->IsRunning()) Call(*c, "OnPhysicsStep", [&] { c->OnPhysicsStep(); });
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) Guard("physics step", [&] { systems_[i].system->PhysicsStep(*this, time_.fixed_delta); });
    ++time_.physics_steps;
    RunRoutines(true);
  }
  // A long hitch is not made up for later: the simulation slows down rather than spiralling.
  if (steps == kMaxPhysicsStepsPerFrame && physics_accumulator_ > time_.fixed_delta) physics_accumulator_ = 0;
}

void World::RunPendingStarts() {
  MergeAdded();
  if (pending_start_.empty()) return;
  std::vector<Component*> batch;
  batch.swap(pending_start_);
  SortByOrder(batch);
  RunStarts(std::move(batch));
}

void World::RunStarts(std::vector<Component*> batch) {
  for (Component* c : batch) {
    if (c->IsDestroyed() || c->destroy_requested_ || c->started_) continue;
    if (!c->created_ || !c->IsRunning()) {
      pending_start_.push_back(c);  // starts at its first activation
      continue;
    }
    c->started_ = true;
    Call(*c, "OnStart", [&] { c->OnStart(); });
  }
}

void World::RunFrameCallbacks() {
  MergeAdded();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->started_ && c->IsRunning()) Call(*c, "OnFrame", [&] { c->OnFrame(); });
  }
}

void World::RunAfterFrameCallbacks() {
  MergeAdded();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->started_ && c->IsRunning()) Call(*c, "OnAfterFrame", [&] { c->OnAfterFrame(); });
  }
}

void World::SendFocus(bool has_focus) {
  for (Component* c : LiveSnapshot())
    if (Live(c) && c->created_ && c->IsRunning()) Call(*c, "OnFocus", [&] { c->OnFocus(has_focus); });
}

void World::SendPause(bool paused) {
  for (Component* c : LiveSnapshot())
    if (Live(c) && c->created_ && c->IsRunning()) Call(*c, "OnPause", [&] { c->OnPause(paused); });
}

std::vector<Component*> World::LiveSnapshot() const {
  // A copy, so a callback that adds components (or a send from inside a frame) never disturbs a running walk.
  std::vector<Component*> all = components_;
  for (Component* c : added_)
    if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
  SortByOrder(all);
  return all;
}

void World::DeliverContact(Node& node, ContactPhase phase, const Contact2D& contact) {
  if (node.destroy_requested_ || node.IsDestroyed() || !node.ActiveInTree()) return;
  std::vector<Component*> targets;
  for (auto& c : node.components_) targets.push_back(c.get());
  for (Component* c : targets) {
    if (!c->created_ || !c->IsRunning()) continue;
    switch (phase) {
      case ContactPhase::Begin: Call(*c, "OnContactBegin", [&] { c->OnContactBegin(contact); }); break;
      case ContactPhase::Stay: Call(*c, "OnContactStay", [&] { c->OnContactStay(contact); }); break;
      case ContactPhase::End: Call(*c, "OnContactEnd", [&] { c->OnContactEnd(contact); }); break;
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
  if (c.node_->destroy_requested_) c.destroy_requested_ = true;
  if (batch_depth_ > 0) {
    c.in_batch_ = true;
    batch_.push_back(&c);
  } else {
    RunCreateAndEnable({&c});
  }
}

bool World::RunsBefore(const Component* a, const Component* b) {
  int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
  if (oa != ob) return oa < ob;
  return a->sequence_ < b->sequence_;
}

void World::SortByOrder(std::vector<Component*>& list) { std::stable_sort(list.begin(), list.end(), RunsBefore); }

void World::SendCreate(Component& c) {
  if (c.created_ || !Live(&c)) return;
  c.created_ = true;
  Call(c, "OnCreate", [&] { c.OnCreate(); });
}

void World::SendEnable(Component& c) {
  if (!c.created_ || c.enable_sent_ || !Live(&c) || !c.IsRunning()) return;
  c.enable_sent_ = true;
  Call(c, "OnEnable", [&] { c.OnEnable(); });
}

void World::SendDisable(Component& c) {
  if (!c.enable_sent_) return;
  c.enable_sent_ = false;
  Call(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::RunCreateAndEnable(std::vector<Component*> batch) {
  SortByOrder(batch);
  for (Component* c : batch) c->in_batch_ = false;
  for (Component* c : batch)
    if (c->node_->ActiveInTree()) SendCreate(*c);
  for (Component* c : batch) {
    if (!c->created_ || !Live(c)) continue;
    SendEnable(*c);
    if (!c->started_) pending_start_.push_back(c);
  }
}

void World::CollectSubtree(Node& node, std::vector<Component*>& out, bool only_active) {
  if (only_active && !node.active_flag_) return;
  for (auto& c : node.components_) out.push_back(c.get());
  for (auto& child : node.children_) CollectSubtree(*child, out, only_active);
}

void World::Activate(Node& node) {
  std::vector<Component*> list;
  CollectSubtree(node, list, true);
  std::erase_if(list, [](Component* c) { return c->in_batch_; });
  RunCreateAndEnable(std::move(list));
}

void World::Deactivate(Node& node) {
  std::vector<Component*> list;
  CollectSubtree(node, list, false);
  for (Component* c : list) {
    SendDisable(*c);
    StopRoutinesOf(*c);
  }
}

void World::MergeAdded() {
  if (added_.empty()) return;
  for (Component* c : added_) {
    if (c->IsDestroyed()) continue;
    components_.insert(std::upper_bound(components_.begin(), components_.end(), c, RunsBefore), c);
  }
  added_.clear();
}

void World::Destroy(Node* node, double delay_seconds) {
  if (!node || node->IsDestroyed()) return;
  if (delay_seconds > 0) {
    delayed_destroys_.push_back({node->GetHandle(), time_.time + delay_seconds});
    return;
  }
  RequestDestroy(*node);
}

void World::Destroy(Component* component) {
  if (!component || component->IsDestroyed() || component->destroy_requested_) return;
  component->destroy_requested_ = true;
  component_destroy_queue_.push_back(component);
}

void World::RequestDestroy(Node& node) {
  if (node.destroy_requested_) return;
  std::vector<Node*> stack{&node};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    n->destroy_requested_ = true;
    for (auto& c : n->components_) c->destroy_requested_ = true;
    for (auto& child : n->children_) stack.push_back(child.get());
  }
  destroy_queue_.push_back(node.GetHandle());
}

void World::FinishDestroys() {
  for (auto it = delayed_destroys_.begin(); it != delayed_destroys_.end();) {
    if (it->due <= time_.time) {
      if (Node* n = it->node.Get()) RequestDestroy(*n);
      it = delayed_destroys_.erase(it);
    } else {
      ++it;
    }
  }
  // Destroyed callbacks may destroy more; keep going until nothing is left.
  while (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
    std::vector<Component*> comps;
    comps.swap(component_destroy_queue_);
    for (Component* c : comps)
      if (!c->IsDestroyed()) DestroyComponentNow(*c);
    std::vector<Handle<Node>> nodes;
    nodes.swap(destroy_queue_);
    // Through handles: a node already destroyed with an earlier subtree of this batch reads empty.
    for (auto& h : nodes)
      if (Node* n = h.Get()) DestroyNow(*n);
  }
}

void World::DestroyComponentNow(Component& c) {
  SendDisable(c);
  if (c.created_) Call(c, "OnDestroy", [&] { c.OnDestroy(); });
  StopRoutinesOf(c);
  CancelInvoke(c, {}, true);
  c.destroyed_ = true;
  std::erase(components_, &c);
  std::erase(added_, &c);
  std::erase(pending_start_, &c);
  std::erase(batch_, &c);
  auto& list = c.node_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

void World::DestroyNow(Node& node) {
  std::shared_ptr<Node> keep;
  {
    auto& list = node.parent_ ? node.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &node; });
    if (it != list.end()) keep = *it;
  }
  std::vector<Component*> comps;
  CollectSubtree(node, comps, false);
  for (Component* c : comps) SendDisable(*c);
  for (Component* c : comps)
    if (c->created_ && !c->IsDestroyed()) Call(*c, "OnDestroy", [&] { c->OnDestroy(); });

  std::vector<Node*> nodes;
  std::vector<Node*> stack{&node};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    nodes.push_back(n);
    for (auto& child : n->children_) stack.push_back(child.get());
  }
  for (Node* n : nodes)
    for (std::size_t i = 0; i < systems_.size(); ++i) Guard("node destroyed", [&] { systems_[i].system->NodeDestroyed(*this, *n); });

  // Comps may have grown if a destroyed callback added components; collect again before marking.
  comps.clear();
  CollectSubtree(node, comps, false);
  for (Component* c : comps) {
    StopRoutinesOf(*c);
    CancelInvoke(*c, {}, true);
    c->destroyed_ = true;
  }
  for (Node* n : nodes) n->destroyed_ = true;
  std::erase_if(components_, [](Component* c) { return c->IsDestroyed(); });
  std::erase_if(added_, [](Component* c) { return c->IsDestroyed(); });
  std::erase_if(pending_start_, [](Component* c) { return c->IsDestroyed(); });
  std::erase_if(batch_, [](Component* c) { return c->IsDestroyed(); });
  std::erase_if(component_destroy_queue_, [](Component* c) { return c->IsDestroyed(); });

  if (node.parent_) {
    std::erase_if(node.parent_->children_, [&](auto& p) { return p.get() == &node; });
    node.parent_ = nullptr;
  } else {
    std::erase_if(roots_, [&](auto& p) { return p.get() == &node; });
  }
}

void World::SurviveSceneLoads(Node* node) {
  if (!node) return;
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

bool World::LoadSceneNow(const std::string& name) { return LoadNowOrAtFrameEnd(scenes_.ByName(name), "'" + name + "'"); }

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
  SceneInfo copy = *scene;
  LoadSceneInfo(copy);
  return true;
}

void World::ApplyPendingLoad() {
  if (!pending_load_.scene) return;
  if (pending_load_.async && !pending_load_.frame_passed) {
    pending_load_.frame_passed = true;
    pending_load_.async->progress = 0.9f;  // an asynchronous load finishes at the end of a later frame
    return;
  }
  PendingLoad load = std::move(pending_load_);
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

  ++current_scene_;
  active_scene_name_ = scene.name;
  active_scene_index_ = scene.build_index;
  building_scene_ = current_scene_;
  ++batch_depth_;
  Guard("scene '" + scene.name + "'", [&] { scene.build(*this); });
  --batch_depth_;
  building_scene_ = -1;
  if (batch_depth_ == 0) {
    std::vector<Component*> batch;
    batch.swap(batch_);
    RunCreateAndEnable(batch);
    SortByOrder(batch);
    std::erase_if(pending_start_, [&](Component* c) { return std::find(batch.begin(), batch.end(), c) != batch.end(); });
    RunStarts(std::move(batch));
  }
  for (std::size_t i = 0; i < systems_.size(); ++i) Guard("scene loaded", [&] { systems_[i].system->SceneLoaded(*this); });
}

// ---------------------------------------------------------------------------------------------------------------
// Routines

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
  Routine::CoHandle co = routine.Release();
  if (!co) return {};
  if (!Live(&owner) || !owner.node_->ActiveInTree()) {
    Log::Warning(std::string("routine not started: ") + std::string(owner.TypeName()) + " on '" +
                 owner.GetNode().Name() + "' is inactive");
    co.destroy();
    return {};
  }
  co.promise().world = this;
  RoutineHandle handle{++next_routine_id_};
  routines_.push_back({handle.id, Handle<Component>(&owner), {}});
  Resume(handle.id, co);
  return handle;
}

void World::Resume(std::uint64_t id, Routine::CoHandle co) {
  co.resume();
  if (!co.promise().error.empty()) {
    std::string where = "a routine";
    for (auto& e : routines_)
      if (e.id == id)
        if (Component* owner = e.owner.Get())
          where = "a routine of " + std::string(owner->TypeName()) + " on '" + owner->GetNode().Name() + "'";
    Log::Error(where + " failed: " + co.promise().error);
    co.promise().error.clear();
  }
  // The list may have grown (the routine started others) or the routine may have been stopped while it ran.
  for (auto& e : routines_) {
    if (e.id != id) continue;
    if (co.promise().done) {
      e.id = 0;
      break;
    }
    e.co = co;
    return;
  }
  co.destroy();
}

bool World::ResumeIfDue(RoutineEntry& e, bool physics_step_only) {
  const RoutineWait& w = e.co.promise().wait;
  if (physics_step_only) return w.kind == RoutineWait::Kind::PhysicsStep && time_.physics_steps > w.physics_step;
  if (time_.frame <= w.frame) return false;
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::Frame: return true;
    case RoutineWait::Kind::PhysicsStep: return false;
    case RoutineWait::Kind::GameSeconds: return time_.time >= w.until;
    case RoutineWait::Kind::RealSeconds: return time_.real_time >= w.until;
    case RoutineWait::Kind::Until: {
      bool ready = false;
      // A copy: the condition may stop its own routine, which frees the frame that holds the original.
      std::function<bool()> predicate = w.predicate;
      Guard("routine condition", [&] { ready = predicate && predicate(); });
      return ready;
    }
  }
  return false;
}

void World::RunRoutines(bool physics_step_only) {
  std::size_t count = routines_.size();  // routines started during this pass wait for the next one
  for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
    if (routines_[i].id == 0 || !routines_[i].co) continue;
    Component* owner = routines_[i].owner.Get();
    if (!owner) {
      routines_[i].co.destroy();
      routines_[i].co = {};
      routines_[i].id = 0;
      continue;
    }
    if (owner->destroy_requested_ || !ResumeIfDue(routines_[i], physics_step_only)) continue;
    if (routines_[i].id == 0 || !routines_[i].co) continue;  // stopped by its own condition
    Routine::CoHandle co = routines_[i].co;
    routines_[i].co = {};  // running
    Resume(routines_[i].id, co);
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return e.id == 0; });
}

void World::StopRoutine(RoutineHandle handle) {
  if (!handle) return;
  for (auto& e : routines_) {
    if (e.id != handle.id) continue;
    // A routine stopping itself is running (no frame held here): Resume frees it when it suspends.
    if (e.co) e.co.destroy();
    e.co = {};
    e.id = 0;
  }
}

void World::StopRoutinesOf(const Component& owner) {
  for (auto& e : routines_)
    if (e.id != 0 && e.owner.Get() == &owner) StopRoutine({e.id});
}

bool World::IsRoutineRunning(RoutineHandle handle) const {
  if (!handle) return false;
  for (auto& e : routines_)
    if (e.id == handle.id) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Delayed calls

void World::Invoke(Component& owner, std::string name, double delay, std::function<void()> fn) {
  if (delay < 0) delay = 0;
  invokes_.push_back({Handle<Component>(&owner), std::move(name), time_.time + delay, ++next_sequence_, std::move(fn)});
}

void World::CancelInvoke(const Component& owner, std::string_view name, bool all) {
  std::erase_if(invokes_, [&](const InvokeEntry& e) {
    Component* o = e.owner.Get();
    return (o == &owner || !o) && (all || e.name == name);
  });
}

bool World::IsInvoking(const Component& owner, std::string_view name, bool all) const {
  for (auto& e : invokes_)
    if (e.owner.Get() == &owner && (all || e.name == name)) return true;
  return false;
}

void World::RunInvokes() {
  std::vector<std::pair<double, std::uint64_t>> due;
  for (auto& e : invokes_)
    if (e.due <= time_.time) due.push_back({e.due, e.sequence});
  std::sort(due.begin(), due.end());
  for (const auto& item : due) {
    std::uint64_t sequence = item.second;
    // Looked up again each time: an earlier call of this batch may have cancelled it.
    auto it = std::find_if(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) { return e.sequence == sequence; });
    if (it == invokes_.end()) continue;
    InvokeEntry entry = std::move(*it);
    invokes_.erase(it);
    Component* owner = entry.owner.Get();
    if (!owner || owner->destroy_requested_) continue;
    Call(*owner, entry.name.c_str(), [&] { entry.fn(); });
  }
}

}  // namespace tw
