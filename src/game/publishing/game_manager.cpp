/*
 * Brings the app up in stages and ties the publisher layer to the game. `OnInit` subscribes the
 * hub's handlers before `InitSDK` starts any service, so the privacy, remote configuration and
 * rating events find a receiver. `InitSDK` then chains the services: the analytics callback starts
 * remote configuration, the consent flow and the store, and the consent flow in turn leads to
 * `InitAds`.
 */
#include "game/publishing/game_manager.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "game/daily/daily_challenge_manager.h"
#include "game/economy/consumable_manager.h"
#include "game/frame/audio_manager.h"
#include "game/frame/status_manager.h"
#include "game/frame/time_center.h"
#include "game/frame/ui_manager.h"
#include "game/publishing/analytic_tools.h"
#include "game/publishing/iap_manager.h"
#include "game/publishing/inter_config.h"
#include "game/publishing/remote_manager.h"
#include "game/publishing/sale_manager.h"
#include "nuvolo/ads/ad_manager.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/attribution/attribution_manager.h"
#include "nuvolo/events/nuvo_event_handler.h"
#include "nuvolo/privacy/privacy_manager.h"
#include "nuvolo/push/firebase_message.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave {
namespace {

constexpr int kTargetFrameRate = 120;

}  // namespace

void GameManager::OnInit() {
  Engine::Get().SetTargetFrameRate(kTargetFrameRate);
  StatusManager::Init();
  TimeCenter::Instance().Init();

  auto& hub = Nuvolo::NuvoEventHandler::Instance();
  hub.OnShowPrivacyPolicyFlowEvent.Subscribe(*this, ShowPrivacyAndAgeRestrictDialog);
  hub.OnPublicParamsEvent.Subscribe(*this, AnalyticTools::AddPublicParams);
  hub.OnRemoteConfigInitializedEvent.Subscribe(*this, RemoteManager::OnInited);
  // The list of updated keys is ignored because `UpdateData` reads all its settings again.
  hub.OnRemoteConfigUpdatedEvent.Subscribe(*this,
                                           [](const auto& /*updateList*/) { RemoteManager::UpdateData(); });
  hub.OnDefaultRemoteConfigEvent.Subscribe(*this, RemoteManager::DefaultRemoteConfigEvent);
  hub.OnShowRateReviewFlowEvent.Subscribe(*this, ShowRateDialog);
}

void GameManager::InitMore() {
  AudioManager::Instance().Init();
  UIManager::Instance().Init();
  ConsumableManager::Instance().Init();
  DailyChallengeManager::Instance().Init();
  IAPManager::Instance().Init();
  SaleManager::Instance().Init();
}

void GameManager::InitSDK(Action doneAction) {
  // `doneAction` goes to the privacy flow alone; nothing started below holds it back.
  Nuvolo::PrivacyManager::InitializePrivacyFlow(std::move(doneAction));
  AnalyticTools::Loading(100, "InitSDK_Start");
  // The order inside the callback matters: `RemoteManager::Init` fills `InterConfig`, from which
  // `InitAds` later takes its frequency cap.
  Nuvolo::AnalyticsManager::Initialize(Guard([this] {
    Nuvolo::AttributionManager::Initialize();
    RemoteManager::Init();
    Nuvolo::PrivacyManager::InitializeUMPAndATTFlow(Guard(InitAds));
    IAPManager::Instance().InitPurchase();
  }));
  Nuvolo::FirebaseMessage::RequestPermission([](Nuvolo::FirebaseMessage::PermissionResult result) {
    NuvoLogger::Log(fmt::format("Message, RequestPermission {}", EnumName(result)));
  });
}

void GameManager::InitAds() {
  LogInfo("Load Ad");
  // The saved no-ads flag is enough here, so the ads need not wait for the store. The cap is the
  // value of `AllCD` at this moment, 30 seconds with the defaults.
  Nuvolo::AdManager::Initialize({.isRemovedAd = IAPManager::IsRemoveAd(),
                                 .frequencyCapping = static_cast<float>(InterConfig::Instance().AllCD),
                                 .bannerPosition = Nuvolo::AdPosition::Bottom});
  AnalyticTools::Loading(101, "InitSDK_Success");
}

void GameManager::ShowPrivacyAndAgeRestrictDialog(Action callback) {
  AnalyticTools::Loading(15, "Privacy_Show");
  // Wraps the caller's callback so that the confirmation is reported before the startup goes on.
  const Action onAccepted = [callback = std::move(callback)] {
    AnalyticTools::Loading(16, "Privacy_Confirm");
    Call(callback);
  };
  UIManager::Instance().ShowUI(Dialog::PrivacyUI, {onAccepted});
}

void GameManager::ShowRateDialog() { UIManager::Instance().ShowUI(Dialog::Rate); }

}  // namespace sumweave
