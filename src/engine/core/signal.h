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
      m_IsUnpassableStale = true;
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
  void Emit(Args... args) const { EmitTo(nullptr, args...); }
  // The same, leaving out each receiver connected as passable if `passes` holds when it is reached. Only the
  // receivers' calls may change what `passes` says.
  void EmitPassingOver(const std::function<bool()>& passes, Args... args) const { EmitTo(&passes, args...); }
  void EmitPassingOver(Args... args) const {
    EmitPassingOver([] { return true; }, args...);
  }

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

  void EmitTo(const std::function<bool()>* passes, Args... args) const {
    // Many are emitted every frame with nobody listening.
    if (m_Slots.empty()) return;
    // What passes over most connections goes through the list of the others alone. That list is made again
    // only outside an emission, so it stands while one runs over it.
    const bool isListed = passes && IsUnpassableListed();
    // The connections are not copied: what receivers remove meanwhile is only marked, and swept afterwards,
    // and what they add goes after those that this call reaches.
    Emission emit(*this);
    const auto call = [&](const Slot& slot) {
      if ((slot.isRemoved && slot.removedIn < emit.number) || !slot.owner) return true;
      slot.callback(args...);
      return !emit.isDestroyed;
    };
    const std::size_t count = m_Slots.size();
    std::size_t next = 0;  // the first connection not reached yet
    if (isListed) {
      bool isPassing = (*passes)();
      for (auto at = m_Unpassable.begin(); isPassing && at != m_Unpassable.end(); ++at) {
        if (!call(*m_Slots[*at].slot)) return;
        next = *at + 1;
        isPassing = (*passes)();
      }
      if (isPassing) return;
    }
    for (std::size_t i = next; i < count; ++i) {
      if (m_Slots[i].isPassable && passes && (*passes)()) continue;
      if (!call(*m_Slots[i].slot)) return;
    }
  }

  // Whether m_Unpassable is up to date, made so if no emission is running.
  bool IsUnpassableListed() const {
    if (!m_IsUnpassableStale || m_Emit) return !m_IsUnpassableStale;
    m_Unpassable.clear();
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
      if (!m_Slots[i].isPassable) m_Unpassable.push_back(i);
    }
    m_IsUnpassableStale = false;
    return true;
  }

  void Add(const Object& owner, Callback callback, bool isPassable) {
    Sweep();
    if (!callback) return;
    m_Slots.push_back({std::make_unique<Slot>(Slot{owner, std::move(callback)}), isPassable});
    m_IsUnpassableStale = true;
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
      if (!outer && hasRemovals) {
        std::erase_if(signal.m_Slots,
                      [](const Connection& connection) { return connection.slot->isRemoved; });
        signal.m_IsUnpassableStale = true;
      }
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
    m_IsUnpassableStale = true;
  }

  // Drops the connections whose owners are gone, unless a call is running over them.
  void Sweep() {
    if (m_Emit) return;
    if (std::erase_if(m_Slots, [](const Connection& connection) { return !connection.slot->owner; }) > 0) {
      m_IsUnpassableStale = true;
    }
  }

  template <class Predicate>
  void Remove(Predicate matches) {
    if (!m_Emit) {
      std::erase_if(m_Slots, [&](const Connection& connection) { return matches(*connection.slot); });
      m_IsUnpassableStale = true;
      return;
    }
    for (const Connection& connection : m_Slots) {
      if (!connection.slot->isRemoved && matches(*connection.slot)) MarkRemoved(*connection.slot);
    }
  }

  // Mutable so that an emission can sweep what its receivers removed.
  mutable Slots m_Slots;
  // Where the connections that are not passable lie in m_Slots, unless stale.
  mutable std::vector<std::size_t> m_Unpassable;
  mutable bool m_IsUnpassableStale = true;
  mutable Emission* m_Emit = nullptr;  // the innermost
  mutable std::uint64_t m_Emissions = 0;
};

}  // namespace sumweave
