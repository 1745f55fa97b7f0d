#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace sumweave {

// A list of callbacks, each with an owner, called in the order they were connected. A callback connected as
// passable says that its receiver may be passed over by an emission that asks so (EmitPassingOver), as one
// that knows it has nothing to do then; the others are called in their order as ever.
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

  void Connect(const Object& owner, Callback callback) { Add(owner, std::move(callback), false); }
  void ConnectPassable(const Object& owner, Callback callback) { Add(owner, std::move(callback), true); }

  void Disconnect(const Object& owner) {
    Remove([&](const Slot& slot) { return slot.owner == &owner; });
  }

  void DisconnectLast(const Object& owner) {
    const auto last = std::find_if(m_Slots.rbegin(), m_Slots.rend(), [&](const Connection& connection) {
      return !connection.slot->isRemoved && connection.slot->owner == &owner;
    });
    if (last == m_Slots.rend()) return;
    if (m_Emit) {
      MarkRemoved(*last->slot);
    } else {
      m_Slots.erase(std::prev(last.base()));
    }
  }

  // The connections whose owners still live.
  size_t Count() const {
    return std::ranges::count_if(m_Slots, [](const Connection& connection) {
      return !connection.slot->isRemoved && connection.slot->owner;
    });
  }

  void Clear() {
    Remove([](const Slot&) { return true; });
  }

  // Connections made or broken by a receiver count from the next call on. A receiver may destroy the signal.
  void Emit(Args... args) const { EmitTo(true, args...); }
  // The same, leaving out the receivers connected as passable.
  void EmitPassingOver(Args... args) const { EmitTo(false, args...); }

 private:
  struct Slot {
    Handle<const Object> owner;
    Callback callback;
    // Removed while an emission ran; the ones begun since then skip it.
    bool isRemoved = false;
    std::uint64_t removedIn = 0;
  };
  // Apart from its slot, which stays where it is while the list grows under an emission, so that passing
  // over a connection touches nothing of it.
  struct Connection {
    std::unique_ptr<Slot> slot;
    bool isPassable = false;
  };
  using Slots = std::vector<Connection>;

  void EmitTo(bool includesPassable, Args... args) const {
    // Many are emitted every frame with nobody listening.
    if (m_Slots.empty()) return;
    // The connections are not copied: what receivers remove meanwhile is only marked, and swept afterwards.
    Emission emit(*this);
    const std::size_t count = m_Slots.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (m_Slots[i].isPassable && !includesPassable) continue;
      const Slot& slot = *m_Slots[i].slot;
      if ((slot.isRemoved && slot.removedIn < emit.number) || !slot.owner) continue;
      slot.callback(args...);
      if (emit.isDestroyed) return;
    }
  }

  void Add(const Object& owner, Callback callback, bool isPassable) {
    Sweep();
    if (callback) m_Slots.push_back({std::make_unique<Slot>(Slot{owner, std::move(callback)}), isPassable});
  }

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
        std::erase_if(signal.m_Slots,
                      [](const Connection& connection) { return connection.slot->isRemoved; });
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
    for (const auto& [slot, isPassable] : other.m_Slots) {
      if (!slot->isRemoved)
        m_Slots.push_back({std::make_unique<Slot>(Slot{slot->owner, slot->callback}), isPassable});
    }
  }

  // Drops the connections whose owners are gone, unless a call is running over them.
  void Sweep() {
    if (!m_Emit) std::erase_if(m_Slots, [](const Connection& connection) { return !connection.slot->owner; });
  }

  template <class Predicate>
  void Remove(Predicate matches) {
    if (!m_Emit) {
      std::erase_if(m_Slots, [&](const Connection& connection) { return matches(*connection.slot); });
      return;
    }
    for (const Connection& connection : m_Slots) {
      if (!connection.slot->isRemoved && matches(*connection.slot)) MarkRemoved(*connection.slot);
    }
  }

  // Mutable so that an emission can sweep what its receivers removed.
  mutable Slots m_Slots;
  mutable Emission* m_Emit = nullptr;  // the innermost
  mutable std::uint64_t m_Emissions = 0;
};

}  // namespace sumweave
