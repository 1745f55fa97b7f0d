/*
 * Decides whether an ad may show, and shows it. The two availability checks combine the rate
 * prompt, the no-ads flag, the policy in `InterConfig` and the player's progress, and log the
 * reason for most refusals. The show methods hand the ad service callbacks that report the ad to
 * `LevelManager` once it is over, while the caller's own callback serves the flow of the game.
 */
#include <string>

#include <fmt/format.h>

#include "common/saturating.h"
#include "engine/core/engine.h"
#include "game/economy/player_module.h"
#include "game/frame/language_controller.h"
#include "game/frame/ui_manager.h"
#include "game/levels/level_manager.h"
#include "game/publishing/game_define.h"
#include "game/publishing/game_manager.h"
#include "game/publishing/iap_manager.h"
#include "game/publishing/inter_config.h"
#include "game/publishing/remote_manager.h"
#include "nuvolo/ads/ad_manager.h"
#include "nuvolo/rate/rate_manager.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave {
namespace {

using Nuvolo::AdManager;

constexpr char kBannerTag[] = "IsBannerAvailable";
constexpr char kInterTag[] = "IsInterAdAvailable";
// Long enough for the loading panel to be seen first.
constexpr float kInterAdDelay = 0.5f;
// How analytics tells the two kinds of ad apart.
constexpr int kInterAdsMode = 0;
constexpr int kRewardedAdsMode = 1;

// The result is false in every case, so a check can log and refuse in one expression. After `||`
// it runs only when the condition has failed.
bool Refuse(std::string_view tag, std::string_view reason) {
  NuvoLogger::Log(tag, reason);
  return false;
}

// With `games` at 4, a player with 3 completed games is refused and one with 4 passes.
bool HasCompleted(std::string_view tag, int games) {
  const int completed = PlayerModule::TotalCompleteNum();
  return completed >= games || Refuse(tag, fmt::format("totalCompleteNum {} < {}", completed, games));
}

bool HasPlayedFor(std::string_view tag, int seconds) {
  const float played = PlayerModule::GameTime();
  return played >= static_cast<float>(seconds) ||
         Refuse(tag, fmt::format("gameTime {} < {}", played, seconds));
}

}  // namespace

// Neither `IsOpen` nor `SessionCD` is consulted, so banners can show while interstitials are
// closed. With a `Threshold` of 4 they start at 3 completed games; the saturating sum keeps the
// lowest int from wrapping.
bool GameManager::IsBannerAvailable() {
  if (!Nuvolo::RateManager::HasFirstShowRate()) {
    NuvoLogger::Log("IsBannerAvailable: Not show RateDialog.");
    return false;
  }
  if (IAPManager::IsRemoveAd()) return Refuse(kBannerTag, "ad removed");
  const InterConfig& config = InterConfig::Instance();
  // Banners come one game before interstitials.
  if (config.OpenType == InterConfig::kOpenByGames)
    return HasCompleted(kBannerTag, SaturatingAdd(config.Threshold, -1));
  // By play time, banners have a remote value of their own, 180 seconds by default, instead of
  // `Threshold`.
  return HasPlayedFor(kBannerTag, RemoteManager::IsBannerAvailable());
}

bool GameManager::IsInterAdAvailable() {
  if (!Nuvolo::RateManager::HasFirstShowRate()) return false;
  if (IAPManager::IsRemoveAd()) return Refuse(kInterTag, "ad removed");
  const InterConfig& config = InterConfig::Instance();
  if (!config.IsOpen) return Refuse(kInterTag, "ad closed");
  // With a `SessionCD` of 60, an interstitial is refused at 59.5 seconds and may pass from 60 on.
  if (const double realTime = Engine::Get().RealTime(); realTime < config.SessionCD) {
    return Refuse(kInterTag, fmt::format("session cd {} >= {}", config.SessionCD, realTime));
  }
  if (config.OpenType == InterConfig::kOpenByGames) return HasCompleted(kInterTag, config.Threshold);
  return HasPlayedFor(kInterTag, config.Threshold);
}

void GameManager::ShowBanner(bool status) {
  const bool isAvailable = IsBannerAvailable();
  if (!status) return AdManager::HideBanner();
  if (isAvailable) AdManager::ShowBanner();
}

void GameManager::ShowInterAd(std::string_view placement, std::function<void(bool)> callback) {
  const std::string name(placement);
  // The name is copied into a string because the callback outlives this call, and the view's text
  // might not.
  const auto onDismiss = [name] { LevelManager::Instance().ShowAds(name, kInterAdsMode); };
  if (!IsInterAdAvailable() || !AdManager::ShowInterstitial(name, {}, onDismiss, kInterAdDelay)) {
    return Call(callback, false);
  }
  // `callback` may be moved from here, since the refusal above has already returned.
  const Action onLoadingClosed = [callback = std::move(callback)] { Call(callback, true); };
  UIManager::Instance().ShowUI(Panel::AdLoading, {onLoadingClosed});
}

void GameManager::ShowRewardedAd(std::string_view placement, const Nuvolo::AdRewardList& rewardDic,
                                 Action rewardHandler) {
  const std::string name(placement);
  // The ad is reported even when the reward was not earned; only the handler depends on
  // `isRewarded`.
  const auto onResult = [name, rewardHandler = std::move(rewardHandler)](bool isRewarded) {
    LevelManager::Instance().ShowAds(name, kRewardedAdsMode);
    if (isRewarded) Call(rewardHandler);
  };
  if (!AdManager::ShowRewardedAd(name, rewardDic, {}, onResult)) {
    UIManager::Instance().ShowMessage(LanguageKey::k_video_not_ready);
  }
}

// An ad can pause the app too, so such a pause does not count as the player leaving. Resuming does
// not clear the flag.
void GameManager::OnPause(bool paused) {
  if (paused && !AdManager::IsAdShown()) GameDefine::Instance().HasApplicationPause = true;
}

}  // namespace sumweave
