#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace sumweave {

// A list of callbacks, each with an owner, called in the order they were connected.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  Signal() = default;
  // A copy has the same connections, and is not in the middle of anything.
  Signal(const Signal& other) { CopyFrom(other); }
  Signal& operator=(const Signal& other) {
    if (this != &other) {
      Clear();
      CopyFrom(other);
    }
    return *this;
  }
  ~Signal() {
    if (!m_Emit) return;
    // Destroyed by a receiver: the callbacks running up the stack stay alive until the outermost call
    // returns.
    Emission* outermost = m_Emit;
    for (Emission* emit = m_Emit; emit; emit = emit->outer) {
      emit->isDestroyed = true;
      outermost = emit;
    }
    outermost->orphans = std::move(m_Slots);
  }

  void Connect(const Object& owner, Callback callback) {
    Sweep();
    if (callback) m_Slots.push_back(std::make_unique<Slot>(Slot{owner, std::move(callback)}));
  }

  void Disconnect(const Object& owner) {
    Remove([&](const Slot& slot) { return slot.owner == &owner; });
  }

  void DisconnectLast(const Object& owner) {
    const auto last = std::find_if(m_Slots.rbegin(), m_Slots.rend(), [&](const auto& slot) {
      return !slot->isRemoved && slot->owner == &owner;
    });
    if (last == m_Slots.rend()) return;
    if (m_Emit) {
      MarkRemoved(**last);
    } else {
      m_Slots.erase(std::prev(last.base()));
    }
  }

  // The connections whose owners still live.
  size_t Count() const {
    return std::ranges::count_if(m_Slots, [](const auto& slot) { return !slot->isRemoved && slot->owner; });
  }

  void Clear() {
    Remove([](const Slot&) { return true; });
  }

  // Connections made or broken by a receiver count from the next call on. A receiver may destroy the signal.
  void Emit(Args... args) const {
    // Many are emitted every frame with nobody listening.
    if (m_Slots.empty()) return;
    // The connections are not copied: what receivers remove meanwhile is only marked, and swept afterwards.
    Emission emit(*this);
    const std::size_t count = m_Slots.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Slot& slot = *m_Slots[i];
      if ((slot.isRemoved && slot.removedIn < emit.number) || !slot.owner) continue;
      slot.callback(args...);
      if (emit.isDestroyed) return;
    }
  }

 private:
  struct Slot {
    Handle<const Object> owner;
    Callback callback;
    // Removed while an emission ran; the ones begun since then skip it.
    bool isRemoved = false;
    std::uint64_t removedIn = 0;
  };
  using Slots = std::vector<std::unique_ptr<Slot>>;

  // One call of Emit in progress, on its stack. Calls nest when a receiver emits the signal again.
  struct Emission {
    explicit Emission(const Signal& signal)
        : signal(signal), outer(signal.m_Emit), number(++signal.m_Emissions) {
      signal.m_Emit = this;
    }
    Emission(const Emission&) = delete;
    Emission& operator=(const Emission&) = delete;
    ~Emission() {
      if (isDestroyed) return;
      signal.m_Emit = outer;
      if (!outer && hasRemovals)
        std::erase_if(signal.m_Slots, [](const auto& slot) { return slot->isRemoved; });
    }

    const Signal& signal;
    Emission* outer;
    std::uint64_t number;
    bool isDestroyed = false;
    bool hasRemovals = false;
    Slots orphans;
  };

  void MarkRemoved(Slot& slot) {
    slot.isRemoved = true;
    slot.removedIn = m_Emissions;
    for (Emission* emit = m_Emit; emit; emit = emit->outer) emit->hasRemovals = true;
  }

  void CopyFrom(const Signal& other) {
    for (const auto& slot : other.m_Slots) {
      if (!slot->isRemoved) m_Slots.push_back(std::make_unique<Slot>(Slot{slot->owner, slot->callback}));
    }
  }

  // Drops the connections whose owners are gone, unless a call is running over them.
  void Sweep() {
    if (!m_Emit) std::erase_if(m_Slots, [](const auto& slot) { return !slot->owner; });
  }

  template <class Predicate>
  void Remove(Predicate matches) {
    if (!m_Emit) {
      std::erase_if(m_Slots, [&](const auto& slot) { return matches(*slot); });
      return;
    }
    for (const auto& slot : m_Slots) {
      if (!slot->isRemoved && matches(*slot)) MarkRemoved(*slot);
    }
  }

  // Mutable so that an emission can sweep what its receivers removed.
  mutable Slots m_Slots;
  mutable Emission* m_Emit = nullptr;  // the innermost
  mutable std::uint64_t m_Emissions = 0;
};

}  // namespace sumweave
