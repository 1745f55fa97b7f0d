/*
 * Loads the default unit whenever it holds no video, and tries again on a timer when that load
 * fails. RewardedAdsCsv3 builds on this and sends its floors through the same load and event
 * methods, which is why these compare the unit with the default one.
 */
#include "nuvolo/ads/rewarded/rewarded_ads_csv1.h"

#include <utility>

#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave::Nuvolo {

RewardedAdsCsv1::RewardedAdsCsv1(std::string unitId, std::string amazonRewardedAdId)
    : RewardedAds("csv1", std::move(unitId), std::move(amazonRewardedAdId), {}) {}

void RewardedAdsCsv1::RequestRewardedVideo() {
  if (!Mediation().IsInitialized()) return;
  if (IsReady(baseAdId)) return NuvoLogger::Log(TAG, "rewarded video ready");
  LoadAd(DefaultUnit(), LoadState::BASE);
}

void RewardedAdsCsv1::LoadAd(const AdConfigInfo& config, LoadState state) {
  GenerateReqeustKey(config.aid);
  NuvoLogger::Log(
      TAG, (state == LoadState::BASE ? "RequestRewardedVideo: " : "RequestTopRewardedVideo ") + config.aid);
  ReportRequest(EventConst::AdRequest, RequestReport(config.aid, -1));
  // The id is copied into the callback because the config may be a temporary, as it is in
  // RewardedAdsCsv3, and must not be needed after this call returns.
  LoadAfterBid(config.aid, [unitId = config.aid] { Mediation().Load(FullScreenAdKind::Rewarded, unitId); });
}

void RewardedAdsCsv1::OnLoaded(const MediatedAd& ad) {
  CacheFilledTime(ad.unitId);
  AdRequestReport report = RequestReport(ad.unitId, GetCacheSize());
  report.revenue = ad.revenue;
  ReportRequest(EventConst::AdFilled, report);
  historyRevenueList.Add(ad.revenue);
  // A floor's fill says nothing about the default unit, so it leaves that unit's retry timer
  // alone.
  if (ad.unitId == baseAdId) m_Retry.Reset();
}

void RewardedAdsCsv1::OnLoadFailed(const std::string& adUnitId, const MediationError& error) {
  AdRequestReport report = RequestReport(adUnitId, GetCacheSize());
  report.failReason = error.message;
  ReportRequest(EventConst::AdRequestFailed, report);
  // A failed floor is not retried from here.
  if (adUnitId == baseAdId) m_Retry.Schedule([this] { RequestRewardedVideo(); });
}

AdRequestReport RewardedAdsCsv1::RequestReport(const std::string& adUnitId, int cacheSize) const {
  return {.waterfallConfig = adUnitId,
          .requestType = adUnitId == baseAdId ? "0-0" : "0-1",
          .requestKey = requestKey,
          .cacheSize = cacheSize};
}

}  // namespace sumweave::Nuvolo
