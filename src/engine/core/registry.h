#pragma once

#include <cassert>
#include <memory>
#include <unordered_map>
#include <vector>

namespace sumweave {

// Holds at most one object of each type for the length of a launch: singletons, services, and the state
// of classes that have only static functions. It is why the program needs no mutable statics.
class Registry {
 public:
  ~Registry() { Clear(); }

  template <class T>
  T* Find() const {
    const auto found = m_Index.find(&kKey<T>);
    return found == m_Index.end() ? nullptr : static_cast<T*>(found->second);
  }

  // Makes `object` the T of this launch and keeps it until the launch ends.
  template <class T>
  T& Adopt(std::shared_ptr<T> object) {
    m_Owned.push_back(object);
    return Publish<T>(*object);
  }

  // The same for an object owned elsewhere, which must be withdrawn if it ends before the launch does.
  template <class T>
  T& Publish(T& object) {
    m_Index[&kKey<T>] = &object;
    return object;
  }

  template <class T>
  void Withdraw() {
    m_Index.erase(&kKey<T>);
  }

  // Frees the newest first, since it may lean on the older ones.
  void Clear() {
    m_Index.clear();
    while (!m_Owned.empty()) {
      const std::shared_ptr<void> newest = std::move(m_Owned.back());
      m_Owned.pop_back();
    }
  }

 private:
  // Only its address matters: there is one for each type.
  template <class T>
  static constexpr char kKey = 0;

  std::unordered_map<const void*, void*> m_Index;
  std::vector<std::shared_ptr<void>> m_Owned;
};

// The running engine's registry.
Registry& TheRegistry();

// This launch's T, default-constructed on first use.
template <class T>
T& PerLaunch() {
  Registry& registry = TheRegistry();
  if (T* existing = registry.Find<T>()) return *existing;
  return registry.Adopt<T>(std::make_shared<T>());
}

// The implementation of `Interface` that the app or a test has put in the registry.
template <class Interface>
Interface& Service() {
  Interface* service = TheRegistry().Find<Interface>();
  assert(service && "no implementation of this service was registered");
  return *service;
}

}  // namespace sumweave
