#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/boxed_value.h"
#include "common/event_name.h"
#include "common/singleton.h"

namespace sumweave {

// What every handler of one raise receives: a value or a list, never both.
struct EventInfo {
  std::string_view Name;
  BoxedValue Value;
  BoxedList ValueList;
};

using EventDelegateCallback = std::function<void(const EventInfo&)>;

// The synchronous event bus. A subscription ends by itself with its owner, so RemoveEvent is needed only to
// stop listening earlier, as a view does when it hides.
class EventManager : public Singleton<EventManager> {
 public:
  // An owner that registers twice is called twice.
  void RegisterEvent(std::string_view eventName, const Object& owner, EventDelegateCallback callback);
  void RegisterEvent(std::string_view eventName, const Object& owner, Action callback);
  // For a member function of the owner that takes the EventInfo or nothing.
  template <std::derived_from<Object> Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void RegisterEvent(std::string_view eventName, Owner& owner, Method method) {
    RegisterEvent(eventName, owner, std::bind_front(method, &owner));
  }

  // Removes the owner's latest subscription to the key.
  void RemoveEvent(std::string_view eventName, const Object& owner);
  void RemoveAllEvent() { m_EventDict.clear(); }

  // Calls the key's handlers in the order they registered. What they register or remove meanwhile counts from
  // the next raise on, but a handler whose owner has gone is skipped.
  void TriggerEvent(std::string_view eventName, BoxedValue value = {});
  void TriggerEvent(std::string_view eventName, BoxedList valueList);

 private:
  struct Subscription {
    Handle<const Object> owner;
    EventDelegateCallback callback;
  };

  void Raise(const EventInfo& info) const;

  std::map<std::string, std::vector<std::shared_ptr<const Subscription>>, std::less<>> m_EventDict;
};

}  // namespace sumweave
