#pragma once

#include <algorithm>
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

  void Connect(const Object& owner, Callback callback) {
    std::erase_if(m_Slots, [](const auto& slot) { return !slot->owner; });
    if (callback) m_Slots.push_back(std::make_shared<const Slot>(Slot{owner, std::move(callback)}));
  }

  void Disconnect(const Object& owner) {
    std::erase_if(m_Slots, [&](const auto& slot) { return slot->owner == &owner; });
  }

  void DisconnectLast(const Object& owner) {
    const auto last = std::find_if(m_Slots.rbegin(), m_Slots.rend(),
                                   [&](const auto& slot) { return slot->owner == &owner; });
    if (last != m_Slots.rend()) m_Slots.erase(std::prev(last.base()));
  }

  // The connections whose owners still live.
  size_t Count() const {
    return std::ranges::count_if(m_Slots, [](const auto& slot) { return bool(slot->owner); });
  }

  void Clear() { m_Slots.clear(); }

  // Connections made or broken by a receiver count from the next call on. A receiver may destroy the signal.
  void Emit(Args... args) const {
    const auto snapshot = m_Slots;
    for (const auto& slot : snapshot) {
      if (slot->owner) slot->callback(args...);
    }
  }

 private:
  struct Slot {
    Handle<const Object> owner;
    Callback callback;
  };

  std::vector<std::shared_ptr<const Slot>> m_Slots;
};

}  // namespace sumweave
