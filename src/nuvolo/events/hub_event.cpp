/*
 * Decides whether an event may be raised, and reports one with too many subscribers to both the
 * log and analytics.
 */
#include "nuvolo/events/hub_event.h"

#include <fmt/format.h>

#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave::Nuvolo {

bool CanInvokeEvent(std::string_view eventName, size_t subscriberCount, size_t limit) {
  // With a limit of 1, one subscriber passes, none is refused silently, and two are refused with a
  // report.
  if (subscriberCount <= limit) return subscriberCount > 0;

  const std::string message = fmt::format(
      "Event ({}) has over 1 subscribers. Please make sure you are properly un-subscribing to actions!!!",
      eventName);
  NuvoLogger::LogError(message);
  AnalyticsManager::SendException(message);
  return false;
}

}  // namespace sumweave::Nuvolo
