#pragma once

#include <memory>

namespace tw {

/// Base of everything a handle can point at: nodes and components. The flag flips when the object's destroy takes
/// effect, so every handle reads empty from then on even while a call still holds the object.
class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  bool IsDestroyed() const { return destroyed_; }
  /// True from the destroy request on (nodes and components override it); listeners are skipped from then.
  virtual bool IsDestroyRequested() const { return destroyed_; }

 protected:
  Object() = default;

 private:
  friend class World;
  friend class Node;
  bool destroyed_ = false;
};

/// A weak reference to a node or component that reads empty once its target has been destroyed. Any reference
/// that can outlive its target (held by another object, a continuation, a tween, a callback) is one of these.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  explicit Handle(T* target) {
    if (target) {
      weak_ = target->weak_from_this();
      raw_ = target;
    }
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : weak_(other.weak_), raw_(other.raw_) {}

  /// The target, or nullptr once it is gone. Valid for the current call only: never keep the pointer.
  T* Get() const {
    if (!raw_) return nullptr;
    auto locked = weak_.lock();
    if (!locked || locked->IsDestroyed()) return nullptr;
    return raw_;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Expired() const { return Get() == nullptr; }
  void Reset() {
    weak_.reset();
    raw_ = nullptr;
  }

  /// Two handles are the same when they were made from the same object, even after it died.
  template <class U>
  bool SameAs(const Handle<U>& other) const {
    return !weak_.owner_before(other.weak_) && !other.weak_.owner_before(weak_) &&
           (raw_ != nullptr) == (other.raw_ != nullptr);
  }

 private:
  template <class U>
  friend class Handle;
  std::weak_ptr<Object> weak_;
  T* raw_ = nullptr;
};

}  // namespace tw
