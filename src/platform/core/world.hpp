#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/main_thread_queue.hpp"
#include "platform/core/node.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/scheduler.hpp"
#include "platform/core/service_registry.hpp"
#include "platform/core/system_order.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world_system.hpp"

namespace tw {

/// Progress of an asynchronous scene load; done at the end of a later frame than the request.
struct AsyncSceneLoad {
  float progress = 0;
  bool is_done = false;
};

/// Owns every node, runs the frame in its fixed order and loads scenes. One frame (Step):
///   main-thread queue; input; physics steps with their contacts; pending starts; every-frame callbacks;
///   routines; delayed calls; tweens; after-frame callbacks; deferred destroys; a pending scene load; render.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Frames.
  /// Runs one frame whose wall-clock length was `raw_delta` seconds.
  void Step(double raw_delta);
  const Time& GetTime() const { return time_; }
  /// Changes whenever a node or component may have started or stopped running, or a node changed layer: what a
  /// cache learnt of which components run, and on which layers, holds while it stays the same.
  std::uint64_t RunningVersion() const { return running_version_; }
  /// Takes effect from the next frame; reads back the requested value at once.
  void SetTimeScale(float scale);
  float TimeScale() const { return requested_time_scale_; }
  void SetFixedDelta(float dt) { time_.fixed_delta = dt; }

  MainThreadQueue& Queue() { return queue_; }

  /// The outside services of this world (see ServiceRegistry).
  ServiceRegistry& Services() { return services_; }
  const ServiceRegistry& Services() const { return services_; }

  // Nodes.
  /// A new node at the root of the scene being built or, outside a build, of the active scene.
  Node* CreateNode(std::string name, Node* parent = nullptr);
  /// Builds a registered template; the root is named "<template>(Clone)". nullptr (logged) for an unknown name.
  Node* Instantiate(const std::string& template_name, Node* parent = nullptr);
  void Destroy(Node* node, double delay_seconds = 0);
  void Destroy(Component* component);
  /// Keeps a root node (and its subtree) across scene loads; a child is first moved to the root.
  void SurviveSceneLoads(Node* node);
  bool SurvivesSceneLoads(const Node* node) const;

  // Lookups: active nodes of every loaded scene, persistent ones included, in scene order; pending destroys skipped.
  Node* FindByName(std::string_view name) const;
  Node* FindByTag(std::string_view tag) const;
  std::vector<Node*> FindAllByTag(std::string_view tag) const;
  template <class T>
  T* FindComponent() const {
    T* found = nullptr;
    VisitActive([&](Node& n) {
      if (!found) found = n.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindComponents() const {
    std::vector<T*> out;
    VisitActive([&](Node& n) {
      for (T* t : n.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  const std::vector<std::shared_ptr<Node>>& Roots() const { return roots_; }

  // Scenes.
  SceneRegistry& Scenes() { return scenes_; }
  TemplateRegistry& Templates() { return templates_; }
  /// Loads a scene now, outside any frame: the start-up of the run and of tests.
  bool LoadSceneNow(int build_index);
  bool LoadSceneNow(const std::string& name);
  /// Loads at the end of this frame.
  bool LoadScene(int build_index);
  bool LoadScene(const std::string& name);
  /// Loads at the end of a later frame; read progress and is_done from the result.
  std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(int build_index);
  std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
  const std::string& ActiveSceneName() const { return active_scene_name_; }
  int ActiveSceneIndex() const { return active_scene_index_; }

  // Application.
  void SendFocus(bool has_focus);
  void SendPause(bool paused);
  void RequestQuit() { quit_requested_ = true; }
  bool QuitRequested() const { return quit_requested_; }
  void SetTargetFrameRate(int fps) { target_frame_rate_ = fps; }
  int TargetFrameRate() const { return target_frame_rate_; }

  // Systems: one per type, run in every phase in the order of their places (system_order.hpp).
  template <class S, class... A>
  S& AddSystem(A&&... args) {
    auto s = std::make_unique<S>(std::forward<A>(args)...);
    S& ref = *s;
    const SystemPlace place = kSystemPlace<S>;
    auto at = std::upper_bound(systems_.begin(), systems_.end(), place,
                               [](SystemPlace p, const SystemEntry& e) { return p < e.place; });
    systems_.insert(at, {std::type_index(typeid(S)), place, std::move(s)});
    return ref;
  }
  template <class S>
  S* GetSystem() const {
    for (auto& e : systems_)
      if (e.type == std::type_index(typeid(S))) return static_cast<S*>(e.system.get());
    return nullptr;
  }
  /// The system of type S, added with default arguments when missing.
  template <class S>
  S& EnsureSystem() {
    if (S* s = GetSystem<S>()) return *s;
    return AddSystem<S>();
  }

  /// Runs fn, logging what it throws as an error naming `what`: the boundary every callback passes.
  static void Guard(std::string_view what, const std::function<void()>& fn);

  /// Delivers a contact to the enabled components of `node` (called by the physics layer).
  enum class ContactPhase { Begin, Stay, End };
  void DeliverContact(Node& node, ContactPhase phase, const Contact2D& contact);

 private:
  friend class Node;
  friend class Component;
  struct SystemEntry {
    std::type_index type;
    SystemPlace place;
    std::unique_ptr<WorldSystem> system;
  };
  struct DelayedDestroy {
    Handle<Node> node;
    double due;
  };
  struct PendingLoad {
    std::optional<SceneInfo> scene;  // a copy: registering scenes meanwhile must not move it
    std::shared_ptr<AsyncSceneLoad> async;
    bool frame_passed = false;
  };

  static bool Live(const Component* c);
  void VisitActive(const std::function<bool(Node&)>& visit) const;
  static bool VisitNode(Node& node, const std::function<bool(Node&)>& visit);
  /// Runs one hook of every system, in place order.
  template <class Hook>
  void RunSystems(std::string_view what, Hook&& hook);
  /// Runs one every-frame callback of every started, running component, in execution order.
  template <class Callback>
  void RunComponents(const char* what, std::uint8_t hook, Callback&& callback);

  // Lifecycle.
  void OnComponentAttached(Component& c);
  void RunCreateAndEnable(std::vector<Component*> batch);
  void RunStarts(const std::vector<Component*>& batch);
  void Activate(Node& node);
  void Deactivate(Node& node);
  /// The components of the node's subtree that are not destroyed yet.
  void CollectSubtree(Node& node, std::vector<Component*>& out, bool only_active);
  /// Execution order, then creation order: the order of every phase.
  static bool RunsBefore(const Component* a, const Component* b);
  static void SortByOrder(std::vector<Component*>& list);
  std::vector<Component*> LiveSnapshot() const;
  void DestroyRoots(bool include_persistent);
  void SendCreate(Component& c);
  void SendEnable(Component& c);
  void SendDisable(Component& c);
  void MergeAdded();
  /// Copies every listed component's idle hooks into `idle_hooks_`, after the list was reordered or squeezed.
  void RelistHooks();

  // Destroys (world_destroy.cpp). Each costs what it removes: it leaves a hole in the running list (squeezed out
  // once holes make up half of it), the other lists are swept once a batch, and whatever was destroyed stays
  // allocated until then, so no list ever points at freed memory.
  void RequestDestroy(Node& node);
  void FinishDestroys();
  void DestroyNow(Node& node);
  void DestroyComponentNow(Component& c);
  void MarkDestroyed(Component& c);
  void LeaveParent(Node& node);
  void SweepDestroyed();

  // Frame phases and scene loads.
  void RunPendingStarts();
  void RunPhysics();
  void ApplyPendingLoad();
  void LoadSceneInfo(const SceneInfo& scene);
  bool RequestLoad(const SceneInfo* scene, std::shared_ptr<AsyncSceneLoad> async, std::string_view what);
  bool LoadNowOrAtFrameEnd(const SceneInfo* scene, const std::string& what);

  ServiceRegistry services_;  // first member: outlives every node whose destroy callback still reaches a service
  Time time_;
  float requested_time_scale_ = 1;
  double physics_accumulator_ = 0;
  MainThreadQueue queue_;
  SceneRegistry scenes_;
  TemplateRegistry templates_;
  std::vector<SystemEntry> systems_;

  Scheduler scheduler_{*this};

  std::vector<std::shared_ptr<Node>> roots_;
  std::vector<Component*> components_;  // every live component, by execution order then creation; null: a hole
  std::size_t component_holes_ = 0;
  // By slot of `components_`: the hooks each leaves as they are (every hook for a hole). A walk reads this row
  // instead of every component, which keeps thousands of colliders and pictures out of the frame's memory traffic.
  std::vector<std::uint8_t> idle_hooks_;
  std::vector<Component*> added_;  // attached since the last merge
  std::vector<Component*> pending_start_;
  std::vector<Handle<Node>> destroy_queue_;
  std::vector<Component*> component_destroy_queue_;
  std::vector<DelayedDestroy> delayed_destroys_;
  std::uint64_t next_sequence_ = 0;
  std::uint64_t running_version_ = 0;
  int batch_depth_ = 0;
  std::vector<Component*> batch_;
  std::vector<std::shared_ptr<Object>> graveyard_;  // destroyed this batch, freed once the lists let go of them
  std::vector<Node*> parents_to_compact_;           // lost a child this batch
  bool roots_to_compact_ = false;

  PendingLoad pending_load_;
  std::vector<std::shared_ptr<AsyncSceneLoad>> superseded_loads_;  // finish with whichever load wins
  int current_scene_ = 0;                                          // id of the active scene's nodes
  std::string active_scene_name_;
  int active_scene_index_ = -1;
  int building_scene_ = -1;

  bool in_step_ = false;
  bool quit_requested_ = false;
  int target_frame_rate_ = 60;
};

}  // namespace tw
