#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/stage.h"

namespace sumweave {

// A manager's set-up, which runs exactly once. Set-ups call each other, so a manager can be reached through
// Instance while its own is still under way.
class ISingleton {
 public:
  virtual ~ISingleton() = default;

  bool IsInited() const { return m_IsInited; }
  void Init() {
    if (std::exchange(m_HasBegunInit, true)) return;
    OnInit();
    m_IsInited = true;
  }
  // Ends this instance, with its subscriptions and callbacks. The next use makes another.
  virtual void Destroy() = 0;

 protected:
  virtual void OnInit() {}

 private:
  bool m_HasBegunInit = false;
  bool m_IsInited = false;
};

// The base of a plain manager T, made on first use and kept until the launch ends.
template <class T>
class Singleton : public Object, public ISingleton {
 public:
  static T& Instance() {
    if (T* existing = TheRegistry().Find<T>()) return *existing;
    T& created = PerLaunch<T>();
    created.Init();
    return created;
  }
  static bool CheckInstance() { return TheRegistry().Find<T>() != nullptr; }

  void Destroy() override {
    if (IsAlive()) TheRegistry().Withdraw<T>();
    Expire();
  }
};

// The same for a manager that needs routines, pause or focus, and so lives on a node of its own. The first T
// to be added to any node becomes the instance; a later one destroys its node.
template <class T>
class MonoSingleton : public Component, public ISingleton {
 public:
  static T& Instance() {
    if (T* existing = Current().Get()) return *existing;
    return TheStage().Root().AddChild(std::string(TypeName())).template Add<T>();
  }
  static bool CheckInstance() { return static_cast<bool>(Current()); }

  void Destroy() override { GetNode().Destroy(); }

 private:
  struct Slot {
    Handle<T> instance;
  };
  static Handle<T>& Current() { return PerLaunch<Slot>().instance; }

  // The signature ends in "T = ns::Name]".
  static constexpr auto TypeName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    return text.substr(text.find_last_of(": ") + 1);
  }

  void OnCreate() final {
    if (Current()) return GetNode().Destroy();
    Current() = static_cast<T*>(this);
    Init();
  }
};

}  // namespace sumweave
