#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/log.hpp"

#include <exception>
#include <string>

namespace tw {

/// Identifies one listener of an event, to remove it later.
using ListenerId = std::uint64_t;

/// A multicast event. A raise calls the listeners as they were when it began: adding or removing during a raise
/// takes effect after it. A listener added with an owner is skipped once the owner is gone.
template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  ListenerId Add(Fn fn) { return Insert(std::move(fn), {}, {}); }

  /// Adds a listener that lives only as long as `owner`.
  template <class O>
  ListenerId Add(const Handle<O>& owner, Fn fn) {
    return Insert(std::move(fn), Handle<Object>(owner), {});
  }

  /// Adds `obj->method` with the identity (object, method), so the same pair can be removed later without an id;
  /// the object must be a node or component, which is also the listener's owner.
  template <class C>
  ListenerId Add(C* obj, void (C::*method)(Args...)) {
    Key key;
    key.obj = obj;
    static_assert(sizeof(method) <= sizeof(key.method));
    std::memcpy(key.method, &method, sizeof(method));
    key.set = true;
    Handle<C> h(obj);
    return Insert(
        [h, method](Args... a) {
          if (C* c = h.Get()) (c->*method)(a...);
        },
        Handle<Object>(h), key);
  }

  void Remove(ListenerId id) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.id == id; });
  }

  /// Removes the first listener added as (obj, method); removing one that is absent does nothing.
  template <class C>
  void Remove(C* obj, void (C::*method)(Args...)) {
    Key key;
    key.obj = obj;
    std::memcpy(key.method, &method, sizeof(method));
    key.set = true;
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if (it->key.set && it->key.obj == key.obj && std::memcmp(it->key.method, key.method, sizeof(key.method)) == 0) {
        listeners_.erase(it);
        return;
      }
    }
  }

  void Clear() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty(); }
  std::size_t Count() const { return listeners_.size(); }

  void Raise(Args... args) const {
    std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) {
      if (e.owned) {
        Object* owner = e.owner.Get();
        if (!owner || owner->IsDestroyRequested()) continue;
      }
      // One failing listener must not keep the others from hearing the event.
      try {
        e.fn(args...);
      } catch (const std::exception& ex) {
        Log::Error(std::string("event listener failed: ") + ex.what());
      } catch (...) {
        Log::Error("event listener failed");
      }
    }
  }
  void operator()(Args... args) const { Raise(args...); }

 private:
  struct Key {
    const void* obj = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    bool set = false;
  };
  struct Entry {
    ListenerId id;
    Fn fn;
    Handle<Object> owner;
    bool owned;
    Key key;
  };

  ListenerId Insert(Fn fn, Handle<Object> owner, Key key) {
    ListenerId id = ++next_id_;
    bool owned = static_cast<bool>(owner);
    listeners_.push_back(Entry{id, std::move(fn), owner, owned, key});
    return id;
  }

  std::vector<Entry> listeners_;
  ListenerId next_id_ = 0;
};

}  // namespace tw
