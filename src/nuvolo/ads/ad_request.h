#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "nuvolo/analytics/event_params.h"

namespace sumweave::Nuvolo {

// Entries that go to the ad network with a show, in order.
using AdCustomData = EventParams;

// What a video pays, as names and amounts in order.
using AdRewardList = std::vector<std::pair<std::string, int>>;

// These outlive the request, so whoever passes one binds it to its owner.
using AdDismissHandler = std::function<void()>;
using AdRewardHandler = std::function<void(bool isRewardEarned)>;

}  // namespace sumweave::Nuvolo
