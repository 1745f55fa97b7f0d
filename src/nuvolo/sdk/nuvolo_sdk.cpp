/*
 * Runs the layer's start-up as a chain of nested completion callbacks. The debug flag lasts for
 * the launch, while its verbose-logging counterpart is written to the preferences.
 */
#include "nuvolo/sdk/nuvolo_sdk.h"

#include "engine/core/engine.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/attribution/attribution_manager.h"
#include "nuvolo/privacy/privacy_manager.h"
#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave::Nuvolo::NuvoloSdk {
namespace {

struct DebugSwitch {
  bool isOn = false;
};

}  // namespace

bool IsDebugMode() { return PerLaunch<DebugSwitch>().isOn; }

void SetDebugMode(bool isDebugMode) {
  PerLaunch<DebugSwitch>().isOn = isDebugMode;
  NuvoLogger::SetVerboseLogging(isDebugMode);
}

void Initialize(bool isDebugMode, std::function<void()> completeCallback) {
  // Comes first, so that the chain's own log lines already obey the new setting.
  SetDebugMode(isDebugMode);
  // Both lambdas copy the callback, because they may run after Initialize has returned and its
  // parameter is gone.
  AnalyticsManager::Initialize([completeCallback] {
    NuvoLogger::Log(TAG, "Analytics started");
    AttributionManager::Initialize();
    NuvoLogger::Log(TAG, "Attribution started");
    FirebaseRemoteConfig::Initialization();
    NuvoLogger::Log(TAG, "Remote configuration started");
    PrivacyManager::InitializeUMPAndATTFlow([completeCallback] {
      NuvoLogger::Log(TAG, "Consent flow finished");
      Call(completeCallback);
    });
  });
}

}  // namespace sumweave::Nuvolo::NuvoloSdk
