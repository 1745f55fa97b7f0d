/*
 * Follows ads of one format from request to close, keeping a request key and a fill time for each
 * ad unit. ShowAd copies the unit's values into the `showing` fields, which the show reports and
 * time getters read, and ClearShowedReqeustKey wipes them together with the unit's entries.
 * Reports on a show therefore belong between these two calls. LoadAfterBid can put a header bid in
 * front of a unit's first load, and OpenShow and CloseShow maintain the AdShown flag in the shared
 * AdState.
 */
#include "nuvolo/ads/ad.h"

#include <fmt/format.h>

#include <cstdlib>
#include <utility>

#include "common/enum_util.h"
#include "engine/core/engine.h"
#include "nuvolo/ads/ad_analytics.h"
#include "nuvolo/ads/ad_state.h"
#include "nuvolo/ads/header_bidding.h"
#include "nuvolo/status/status_manager.h"

namespace sumweave::Nuvolo {
namespace {

constexpr int kRequestKeySalts = 1000;
constexpr int kVideoBidWidth = 320;
constexpr int kVideoBidHeight = 480;

int MillisecondsFromNow(DateTime time) {
  // The absolute value keeps the result positive when the clock has been set back: a time 500 ms
  // ahead of now gives 500.
  return static_cast<int>(std::abs((DateTime::Now() - time).Ticks()) / TimeSpan::kTicksPerMillisecond);
}

}  // namespace

Ad::Ad(AdFormat adFormat, std::string unitId, std::string slotId)
    : format(adFormat), baseAdId(std::move(unitId)), amazonSlotId(std::move(slotId)) {}

AdMediationService& Ad::Mediation() { return Service<AdMediationService>(); }

std::string Ad::NewRequestKey() {
  // The random number helps to tell apart keys that are made within the same millisecond.
  return StatusManager::Md5(fmt::format("{}{}{}", StatusManager::CurrentTimeMillis(),
                                        TheDevice().Facts().appIdentifier, Rng().Range(0, kRequestKeySalts)));
}

void Ad::GenerateReqeustKey(const std::string& adUnitId) {
  // `requestKey` holds the latest key of any unit, while the dictionary keeps the latest for each.
  // With an empty unit id only the former changes.
  requestKey = NewRequestKey();
  if (!adUnitId.empty()) requestKeyDict[adUnitId] = requestKey;
}

void Ad::ReportRequest(const std::string& eventName, AdRequestReport request) const {
  request.format = EnumName(format);
  EventManager::TriggerAdRequestEvent(eventName, request);
}

void Ad::LoadAfterBid(const std::string& adUnitId, std::function<void()> load) {
  // The unit is marked when the bid is requested, not when it is answered, so a second load in the
  // meantime goes ahead without waiting. Without a slot id the test stops early and the unit is
  // not marked.
  if (amazonSlotId.empty() || !m_UnitsWithBid.insert(adUnitId).second) return load();

  using enum AdBiddingService::BidKind;
  using Request = AdBiddingService::BidRequest;
  const Request request = format == AdFormat::REWARDED
                              ? Request{Video, amazonSlotId, kVideoBidWidth, kVideoBidHeight}
                              : Request{Interstitial, amazonSlotId};
  // The unit id is captured by copy, since the answer may come after the caller's string is gone.
  // The bid is passed on before `load` runs, so that mediation has it when loading starts.
  Service<AdBiddingService>().RequestBid(
      request, Guard([adUnitId, load = std::move(load)](const AdBiddingService::BidAnswer& answer) {
        HeaderBidding::PassToMediation(adUnitId, answer);
        load();
      }));
}

void Ad::CacheFilledTime(const std::string& adUnitId) { filledTimeDict[adUnitId] = DateTime::Now(); }

void Ad::ShowAd(const std::string& adUnitId) {
  if (adUnitId.empty()) return;
  const DateTime now = DateTime::Now();
  const auto filledTime = filledTimeDict.find(adUnitId);
  // Without a recorded fill the time is now, so the storage time counts from the start of the
  // show.
  showingFilledTime = filledTime == filledTimeDict.end() ? now : filledTime->second;
  if (const auto key = requestKeyDict.find(adUnitId); key != requestKeyDict.end()) {
    showingRequestKey = key->second;
    showingTime = now;
  }
}

void Ad::ClearShowedReqeustKey(const std::string& adUnitId) {
  showingRequestKey.clear();
  showingFilledTime = showingTime = DateTime::MinValue();
  // Dropping both entries keeps the next show of this unit from reporting the key or fill time of
  // the ad just shown.
  requestKeyDict.erase(adUnitId);
  filledTimeDict.erase(adUnitId);
}

int Ad::GetStorageTime() const { return MillisecondsFromNow(showingFilledTime); }

int Ad::GetImpressionTime() const { return MillisecondsFromNow(showingTime); }

void Ad::ReportAdShow(const std::string& adUnitId, const std::string& placement) const {
  // If mediation has no information on the unit, nothing is sent. The unit id reported is the one
  // from that information, not the argument.
  if (const auto ad = Mediation().GetAdInfo(adUnitId)) {
    AdAnalytics::SendAdShow(format, ad->unitId, placement, ad->networkName);
  }
}

void Ad::ReportTriggerAndShow(const std::string& adUnitId, const std::string& placement, int cacheSize,
                              const EventParams& extra) const {
  AdAnalytics::SendTriggerAndShow(format,
                                  {.unitId = adUnitId,
                                   .placement = placement,
                                   .requestKey = showingRequestKey,
                                   .cacheSize = cacheSize,
                                   .storageTime = GetStorageTime()},
                                  extra);
}

void Ad::ReportLifecycle(AdLifecycle stage, AdReport report) const {
  // `report` is a copy, so the key replaces whatever the caller had put there without changing the
  // caller's object.
  report.requestKey = showingRequestKey;
  EventManager::TriggerAdLifecycleEvent(stage, report);
}

void Ad::OpenShow() { m_IsShowOpen = AdState::Instance().AdShown = true; }

void Ad::CloseShow() {
  // Only an ad that raised the shared flag lowers it. A second close, or one without an open,
  // leaves alone a flag that another ad has raised.
  if (std::exchange(m_IsShowOpen, false)) AdState::Instance().AdShown = false;
}

}  // namespace sumweave::Nuvolo
