#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace sumweave {

using Action = std::function<void()>;

// Anything that can be referred to weakly and can own callbacks: nodes, components, managers, services.
// Its tweens, routines, delayed calls and subscriptions fall silent once it is gone.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  bool IsAlive() const { return *m_Alive; }

  // Whether time passes for what this object owns while the app is paused under an ad.
  virtual bool RunsWhilePaused() const { return false; }

  // Wraps a callback so that it does nothing once this object is gone. Use it for every callback that
  // captures `this` and is handed to something that may outlive it.
  template <class F>
  auto Guard(F callback) const {
    return [ alive = m_Alive, callback = std::move(callback) ]<class... Args>(
        Args && ... args) requires std::invocable<const F&, Args...> {
      if (*alive) callback(std::forward<Args>(args)...);
    };
  }

 protected:
  void Expire() { *m_Alive = false; }

 private:
  template <class>
  friend class Handle;

  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// A reference to an Object that reads as null from the moment the object is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object)
      : m_Object(object), m_Alive(object ? static_cast<const Object*>(object)->m_Alive : nullptr) {}
  Handle(T& object) : Handle(&object) {}

  T* Get() const { return m_Alive && *m_Alive ? m_Object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    assert(Get());
    return Get();
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  T* m_Object = nullptr;
  std::shared_ptr<bool> m_Alive;
};

// Calls a copy of `callback`, if there is one, so that the call may replace or destroy the original.
template <class Signature, class... Args>
void Call(std::function<Signature> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// Empties `callback`, then calls what it held.
template <class Signature, class... Args>
void CallOnce(std::function<Signature>& callback, Args&&... args) {
  Call(std::exchange(callback, nullptr), std::forward<Args>(args)...);
}

}  // namespace sumweave
