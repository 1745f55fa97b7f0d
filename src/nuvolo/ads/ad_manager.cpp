/*
 * Routes the game's ad requests to one back end, and answers them itself while there is none. A
 * full-screen request must pass an admission check, which reports a refusal to analytics, and
 * interstitials pass the campaign block before that. The back end, the pending reward handler and
 * the parsed block list share one state object, while the banner wish and the shown flag live in
 * `AdState`. No show can succeed until `Initialize` has run and the mediation service is ready.
 */
#include "nuvolo/ads/ad_manager.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "nuvolo/ads/ad_analytics.h"
#include "nuvolo/ads/ad_const.h"
#include "nuvolo/ads/ad_state.h"
#include "nuvolo/ads/nuvolo_max_ads_impl.h"
#include "nuvolo/attribution/attribution_manager.h"
#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/status/counters.h"

namespace sumweave::Nuvolo {
namespace {

struct Facade {
  // Null until `Initialize`, which is what `IsInited` tests.
  std::unique_ptr<AdsImpl> adsImpl;
  // The no-ads state, if it was given before there was a back end.
  std::optional<bool> isRemovedAd;
  std::vector<AdBlock> blockList;
  AdRewardHandler videoSuccessAction;
};

Facade& State() { return PerLaunch<Facade>(); }
// Dereferences without a check, so callers must test `IsInited` or `IsInitialized` first.
AdsImpl& BackEnd() { return *State().adsImpl; }

// Tells whether a request may go on to the back end, and reports why when it may not.
bool Admit(AdFormat format, const std::string& placement) {
  if (!AdManager::IsInitialized()) {
    // App-open ads have no trigger event of their own, and theirs would be sent under the
    // interstitial name.
    if (format != AdFormat::APPOPEN) AdAnalytics::SendEmptyTrigger(format, placement);
    AdAnalytics::SendRefusal(format, AdResult::NotInitialize, placement);
    return false;
  }
  // Players ask for videos themselves, so buying ads away leaves those.
  if (format != AdFormat::REWARDED && AdManager::IsRemovedAds()) {
    AdAnalytics::SendRefusal(format, AdResult::RemovedAd, placement);
    return false;
  }
  return true;
}

}  // namespace

void AdManager::Initialize(AdSdkConfig adConfig) {
  if (IsInited()) return;
  Facade& state = State();
  // If `SetRemoveAdsState(true)` came earlier and the config says false, the back end starts with
  // true.
  adConfig.isRemovedAd = state.isRemovedAd.value_or(adConfig.isRemovedAd);
  // Stored before its own `Initialize` runs, so code that calls back in meanwhile finds `IsInited`
  // true and cannot create a second back end.
  state.adsImpl = std::make_unique<NuvoloMaxAdsImpl>();
  state.adsImpl->Initialize(std::move(adConfig));
}

bool AdManager::IsInited() { return State().adsImpl != nullptr; }

bool AdManager::IsInitialized() { return IsInited() && BackEnd().IsInitialized(); }

bool AdManager::IsRemovedAds() { return IsInited() && BackEnd().IsRemovedAds(); }

void AdManager::SetRemoveAdsState(bool removed) {
  if (IsInited()) return BackEnd().SetRemoveAdsState(removed);
  State().isRemovedAd = removed;
}

void AdManager::RemoveAds() {
  if (!IsInited()) return;
  NuvoLogger::Log("AdsWrapper RemoveAds");
  BackEnd().RemoveBanner();
}

bool AdManager::ShowInterstitial(const std::string& placement, AdCustomData customData,
                                 AdDismissHandler onDismissHandler, float delay) {
  // The block comes first, so a blocked request is counted but sends no refusal events.
  return !ShouldBlockAd() && Admit(AdFormat::INTER, placement) &&
         BackEnd().ShowInterstitial(placement, std::move(customData), std::move(onDismissHandler), delay);
}

bool AdManager::ShouldBlockAd() {
  const std::string text = FirebaseRemoteConfig::GetStringValue(FirebaseRemoteConfig::inter_block_config, "");
  if (text.empty()) return false;
  auto& blockList = State().blockList;
  // A list with entries is kept and not parsed again; an empty or unreadable one is parsed anew at
  // the next call.
  if (blockList.empty()) blockList = ParseJsonList<AdBlock>(text).value.value_or(std::vector<AdBlock>());

  const std::string campaign = AttributionManager::GetCampaign();
  const int blocked = ReadCounter(AdConst::NUVO_BLOCK_INTERSTITIAL);
  for (const AdBlock& entry : blockList) {
    // One counter serves all entries. With a `block_num` of 2, counts 0 and 1 refuse the ad and
    // count 2 lets it through. An entry without a campaign is skipped, or it would match players
    // whose campaign is empty.
    if (entry.campaign.empty() || entry.campaign != campaign || blocked >= entry.block_num) continue;
    IncrementCounter(AdConst::NUVO_BLOCK_INTERSTITIAL);
    return true;
  }
  return false;
}

bool AdManager::ShowRewardedAd(const std::string& placement, const AdRewardList& rewardList,
                               AdCustomData customData, AdRewardHandler rewardHandler) {
  if (!Admit(AdFormat::REWARDED, placement)) return false;
  // Stored after admission, so a request refused there leaves an earlier handler pending. The back
  // end gets `VideoCallback` instead of the handler, which is therefore looked up when the video
  // reports its result.
  State().videoSuccessAction = std::move(rewardHandler);
  return BackEnd().ShowRewardedVideo(placement, rewardList, std::move(customData), VideoCallback);
}

bool AdManager::IsRewardAdReady() { return IsInitialized() && BackEnd().IsRewardedAvailable(); }

void AdManager::VideoCallback(bool isSuccess) { CallOnce(State().videoSuccessAction, isSuccess); }

void AdManager::ClearRewardHandler() { State().videoSuccessAction = nullptr; }

bool AdManager::ShowAppOpenAd(const std::string& placement, AdCustomData customData,
                              AdDismissHandler onDismissHandler) {
  return Admit(AdFormat::APPOPEN, placement) &&
         BackEnd().ShowAppOpenAd(placement, std::move(customData), std::move(onDismissHandler));
}

bool AdManager::ShowAppOpenInterstitial(const std::string& placement, AdCustomData customData,
                                        AdDismissHandler onDismissHandler, float delay) {
  return !ShouldBlockAd() && Admit(AdFormat::INTER, placement) &&
         BackEnd().ShowAppOpenInterstitial(placement, std::move(customData), std::move(onDismissHandler),
                                           delay);
}

bool AdManager::IsAdShown() { return IsInited() && AdState::Instance().AdShown; }

void AdManager::ShowBanner() {
  AdState::Instance().IsBannerShown = true;
  if (IsInitialized() && BackEnd().IsBannerEnabled()) BackEnd().ShowBanner();
}

void AdManager::HideBanner() {
  AdState::Instance().IsBannerShown = false;
  if (IsInitialized()) BackEnd().HideBanner();
}

void AdManager::SetBannerCustomData(AdCustomData customData) {
  // Unlike the banner wish, this data is not kept while the service is not ready, so it has to be
  // given afterwards.
  if (IsInitialized()) BackEnd().SetBannerCustomData(std::move(customData));
}

bool AdManager::IsBannerLoaded() { return IsInited() && BackEnd().IsBannerLoaded(); }

}  // namespace sumweave::Nuvolo
