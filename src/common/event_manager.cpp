/*
 * Keeps one list of shared subscriptions per key, in order of registration, and raises an event by
 * walking a copy of that list before returning to the caller. Owners are held through handles, so
 * a subscription doesn't keep its owner alive.
 */
#include "common/event_manager.h"

#include <algorithm>

namespace sumweave {

void EventManager::RegisterEvent(std::string_view eventName, const Object& owner,
                                 EventDelegateCallback callback) {
  if (eventName.empty() || !callback) return;
  auto& subscriptions = m_EventDict[std::string(eventName)];
  // Subscriptions of vanished owners are swept when their key gains a new one; Raise is const and
  // merely skips them.
  std::erase_if(subscriptions, [](const auto& each) { return !each->owner; });
  subscriptions.push_back(std::make_shared<const Subscription>(Subscription{owner, std::move(callback)}));
}

void EventManager::RegisterEvent(std::string_view eventName, const Object& owner, Action callback) {
  if (!callback) return;
  RegisterEvent(eventName, owner, [callback = std::move(callback)](const EventInfo&) { callback(); });
}

void EventManager::RemoveEvent(std::string_view eventName, const Object& owner) {
  const auto entry = m_EventDict.find(eventName);
  if (entry == m_EventDict.end()) return;
  auto& subscriptions = entry->second;
  const auto latest = std::find_if(subscriptions.rbegin(), subscriptions.rend(),
                                   [&](const auto& each) { return each->owner == &owner; });
  // The base() of a reverse iterator lies one past its element, hence the std::next: of A, B, A
  // the last A goes.
  if (latest != subscriptions.rend()) subscriptions.erase(std::next(latest).base());
  if (subscriptions.empty()) m_EventDict.erase(entry);
}

void EventManager::TriggerEvent(std::string_view eventName, BoxedValue value) {
  Raise({.Name = eventName, .Value = std::move(value)});
}

void EventManager::TriggerEvent(std::string_view eventName, BoxedList valueList) {
  Raise({.Name = eventName, .ValueList = std::move(valueList)});
}

void EventManager::Raise(const EventInfo& info) const {
  const auto entry = m_EventDict.find(info.Name);
  if (entry == m_EventDict.end()) return;
  // Copying the shared pointers lets a handler register, remove or clear without upsetting this
  // loop, and keeps a removed callback alive while it runs.
  const auto snapshot = entry->second;
  for (const auto& subscription : snapshot) {
    if (subscription->owner) subscription->callback(info);
  }
}

}  // namespace sumweave
