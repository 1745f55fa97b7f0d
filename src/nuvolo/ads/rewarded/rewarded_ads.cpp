/*
 * Runs a rewarded video from the show request to the answer the game gets. Start subscribes to the
 * mediation events and asks for the default unit. A show picks a unit through the strategy's
 * override and stores the callback, and the events that follow drive the rest. The reward is only
 * noted when it arrives, and the callback runs once the video is closed or has failed to display.
 * Both endings go through EndShow, which finally lets the strategy load again.
 */
#include "nuvolo/ads/rewarded/rewarded_ads.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "common/enum_util.h"
#include "engine/core/engine.h"
#include "nuvolo/ads/ad_analytics.h"
#include "nuvolo/ads/ad_const.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/status/counters.h"
#include "nuvolo/status/status_const.h"

namespace sumweave::Nuvolo {

RewardedAds::RewardedAds(std::string version, std::string unitId, std::string amazonRewardedAdId,
                         AdFloors floors)
    : BaseAds(AdFormat::REWARDED, std::move(unitId), std::move(amazonRewardedAdId), std::move(floors)),
      m_Version(std::move(version)) {}

void RewardedAds::Start() {
  AnalyticsManager::UserProperty(AdConst::RewardedAdUserProperty, m_Version);
  // Subscribed before the first load, so that the outcome of that load cannot be missed.
  Mediation().Subscribe(FullScreenAdKind::Rewarded,
                        Guard([this](const AdEvent& event) { OnAdEvent(event); }));
  LoadAd(DefaultUnit(), LoadState::BASE);
}

bool RewardedAds::ShowRewardedVideo(const std::string& placement, const AdRewardList& rewardList,
                                    AdCustomData customData, AdRewardHandler onResult) {
  // This also secures what GetMaxRewardedAd relies on, that at least one unit is ready. After a
  // refusal the callback is not called, and false is the whole answer.
  if (!IsRewardedAvailable()) {
    NuvoLogger::Log(TAG, "ShowRewardedVideo not available ");
    AdAnalytics::SendNoAdEvent(format, placement);
    return false;
  }
  rewardCallback = std::move(onResult);
  isRewardReceived = false;
  rewardData = SerializeRewardList(rewardList);
  NuvoLogger::Log(TAG, "SerializeRewardList " + rewardData);

  const std::string unitId = GetMaxRewardedAd();
  const std::string json = SerializeCustomData(std::move(customData));
  NuvoLogger::Log(TAG, fmt::format("ShowRewardedVideo adunit: {}, placement: {}, customData: {}", unitId,
                                   placement, json));
  ReportAdShow(unitId, placement);
  ShowAd(unitId);
  ReportTriggerAndShow(unitId, placement, GetCacheSize());
  OpenShow();
  // Set before Show, so that a failure raised during that call would find the id and clear it,
  // instead of leaving it behind.
  displaying_id = unitId;
  Mediation().Show(FullScreenAdKind::Rewarded, unitId, placement, json);
  return true;
}

bool RewardedAds::IsReady(const std::string& adUnitId) {
  return Mediation().IsReady(FullScreenAdKind::Rewarded, adUnitId);
}

// No value means that the mediation service has no information on the unit, which differs from a
// known revenue of 0.
std::optional<double> RewardedAds::RevenueOf(const std::string& adUnitId) {
  const auto ad = Mediation().GetAdInfo(adUnitId);
  return ad ? std::optional(ad->revenue) : std::nullopt;
}

int RewardedAds::GetCacheSize() const {
  // The default unit is counted apart from the floors, so it must not be listed among them or it
  // would count twice. Two ready floors and a ready default unit give 3.
  return static_cast<int>(std::ranges::count_if(adsInfoList, IsReady, &AdConfigInfo::aid)) +
         (IsReady(baseAdId) ? 1 : 0);
}

void RewardedAds::OnAdEvent(const AdEvent& event) {
  Log(event);
  switch (event.type) {
    case AdEventType::Loaded: return OnLoaded(event.ad);
    case AdEventType::LoadFailed: return OnLoadFailed(event.ad.unitId, event.error);
    // ShowRewardedVideo has already called OpenShow for this video, so that method has to bear a
    // second call.
    case AdEventType::Displayed: return OpenShow();
    case AdEventType::Clicked: return;
    case AdEventType::RevenuePaid: return OnAdRevenuePaidEvent(event.ad);
    case AdEventType::RewardReceived:
      // The flag is read when the video is hidden, so the reward has to arrive before that to
      // count.
      isRewardReceived = true;
      IncrementCounter(StatusConst::RewardedVideos);
      return;
    case AdEventType::DisplayFailed: {
      AdReport report = ReportOf(event.ad);
      report.failReason = event.error.message;
      return EndShow(AdLifecycle::DisplayFailed, report);
    }
    case AdEventType::Hidden: {
      AdReport report = ReportOf(event.ad);
      report.isRewardReceived = isRewardReceived;
      report.impressionTime = GetImpressionTime();
      return EndShow(AdLifecycle::Dismiss, report);
    }
  }
}

void RewardedAds::OnAdRevenuePaidEvent(const MediatedAd& ad) {
  AdReport report = ReportOf(ad);
  report.cacheSize = GetCacheSize();
  report.storageTime = GetStorageTime();
  ReportLifecycle(AdLifecycle::RevenuePaid, report);

  // Sum and count must grow together, because RewardedAdsCsv3 divides one by the other to get the
  // average price.
  const float paid = Prefs().GetFloat(AdConst::HISTORY_REWARDS_REVENUE);
  Prefs().SetFloat(AdConst::HISTORY_REWARDS_REVENUE, paid + static_cast<float>(ad.revenue));
  IncrementCounter(AdConst::HISTORY_REWARDS_COUNT);
}

// The show is tidied away before the game hears of it, because the game may answer with the next video.
void RewardedAds::EndShow(AdLifecycle stage, const AdReport& report) {
  CloseShow();
  ReportLifecycle(stage, report);
  // The callback below reads the copy in the report, so the flag can be cleared first.
  isRewardReceived = false;
  // Clearing this after the callback would wipe the id of a video that the callback had just
  // started.
  displaying_id.clear();
  ClearShowedReqeustKey(report.unitId);
  CallOnce(rewardCallback, report.isRewardReceived);
  Reload(report.unitId);
}

AdReport RewardedAds::ReportOf(const MediatedAd& ad) const {
  AdReport report = AdAnalytics::ReportOf(ad);
  report.rewardData = rewardData;
  return report;
}

void RewardedAds::Log(const AdEvent& event) const {
  std::string name = fmt::format("OnRewardedAd{}Event", EnumName(event.type));
  if (event.type == AdEventType::RewardReceived) name = "OnRewardedAdReceivedRewardEvent";
  if (event.type == AdEventType::RevenuePaid) name = "OnAdRevenuePaidEvent";
  std::string line = name + ": " + AdAnalytics::Describe(event);
  if (event.type == AdEventType::LoadFailed) line += fmt::format(", loadState-{}", EnumName(loadState));
  NuvoLogger::Log(TAG, line);
}

}  // namespace sumweave::Nuvolo
