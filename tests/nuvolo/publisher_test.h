#pragma once

#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/events/nuvo_event_handler.h"
#include "nuvolo/sdk/nuvolo_sdk.h"
#include "support/services_test.h"

namespace sumweave::Nuvolo {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The publisher layer on the stand-ins, with no game above it.
class PublisherTest : public ServicesTest {
 protected:
  static constexpr double kHour = 3600;
  static constexpr double kDay = 24 * kHour;

  void Start(bool isDebugMode = false) {
    NuvoloSdk::Initialize(isDebugMode, [this] { ++timesAdsMayStart; });
    Settle();
  }
  // Starts a later launch. What the earlier one sent is forgotten.
  void Restart(double secondsAway = 0) {
    RelaunchWithServices(secondsAway);
    ForgetSent();
    Start();
  }

  static NuvoEventHandler& Hub() { return NuvoEventHandler::Instance(); }

  // The parameters of an event as the analytics service gets them from a game that adds none of its own.
  static std::string WithPublic(std::string_view ownParams) {
    return fmt::format(R"({{"network_state":2,"sdk_version":"2.1.8"{}{}}})", ownParams.empty() ? "" : ",",
                       ownParams);
  }

  Object listener;
  int timesAdsMayStart = 0;
};

}  // namespace sumweave::Nuvolo
