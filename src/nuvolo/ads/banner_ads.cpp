/*
 * Runs a banner over one of two back ends, chosen in InitBannerAds and remembered in
 * isAndroidBanner. With the library, events arrive as text in HandleBackgroundCallback; with the
 * mediation service, they arrive through a subscription in OnMediationEvent. On the mediation path
 * a header bid may be requested first, and the banner is then created once the answer is in.
 * Set-up has to come before show, hide and custom data, which do nothing while adUnitId is empty.
 */
#include "nuvolo/ads/banner_ads.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/engine.h"
#include "nuvolo/ads/ad_analytics.h"
#include "nuvolo/ads/ad_state.h"
#include "nuvolo/ads/header_bidding.h"
#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "services/nuvo_max_ads_manager.h"

namespace sumweave::Nuvolo {
namespace {

constexpr Vec2Int kPhoneBannerSize{320, 50};
constexpr Vec2Int kTabletBannerSize{728, 90};

AdMediationService& Mediation() { return Service<AdMediationService>(); }
NuvoMaxAdsManager& Library() { return Service<NuvoMaxAdsManager>(); }

std::string GetSafeMargins(AdPosition position) {
  return fmt::format("0,{},0,0", position == AdPosition::Top ? TheDevice().Facts().safeAreaBottomInset : 0);
}

BannerAnchor retrieveBannerPosition(AdPosition position) {
  switch (position) {
    case AdPosition::Top: return BannerAnchor::TopCenter;
    case AdPosition::Bottom: return BannerAnchor::BottomCenter;
    default: return BannerAnchor::Centered;
  }
}

// Takes the report by value, so clearing the waterfall keeps it out of the event without touching
// the caller's data.
void ReportRevenue(AdReport report) {
  report.waterfall.clear();
  EventManager::TriggerAdLifecycleEvent(AdLifecycle::RevenuePaid, report);
}

}  // namespace

void BannerAds::InitBannerAds(const std::string& unitId, const std::string& amazonAppId,
                              const std::string& amazonSlotId, AdPosition position) {
  adUnitId = unitId;
  bannerPosition = position;
  // False is the fallback, so without a configured value the banner goes to the mediation service.
  isAndroidBanner = FirebaseRemoteConfig::GetBoolValue(FirebaseRemoteConfig::banner_logic_config, false);
  if (isDestroyed) return;
  if (isAndroidBanner) return InitNuvoBanner(amazonSlotId);
  InitializeBannerAds(amazonAppId, amazonSlotId);
}

void BannerAds::InitNuvoBanner(const std::string& amazonSlotId) {
  // The position crosses over as the enum's number, so renumbering AdPosition would change what
  // the library receives.
  Library().CreateBanner(adUnitId, amazonSlotId, static_cast<int>(bannerPosition),
                         GetSafeMargins(bannerPosition));
  // A show or hide requested before set-up was dropped for want of a unit id, so the wanted state
  // is read from AdState and applied now.
  if (AdState::Instance().IsBannerShown) return ShowBanner();
  HideBanner();
}

void BannerAds::InitializeBannerAds(const std::string& amazonAppId, const std::string& amazonSlotId) {
  // A bid needs both ids. Without them, or without a running bidding network, the banner is
  // created straight away and competes without a bid.
  if (amazonAppId.empty() || amazonSlotId.empty()) return InitializeMaxBannerAds();
  auto& bidding = Service<AdBiddingService>();
  if (!bidding.IsInitialized()) {
    NuvoLogger::Log("The header-bidding network is not initialized");
    return InitializeMaxBannerAds();
  }

  // The library wants the app id here, whatever its operation is called.
  Library().SetAmazonSlotId(amazonAppId);
  // The bid has to name the size in advance: 728 by 90 on a tablet, 320 by 50 otherwise.
  const Vec2Int size = Mediation().IsTablet() ? kTabletBannerSize : kPhoneBannerSize;
  bidding.RequestBid(
      {AdBiddingService::BidKind::Banner, amazonSlotId, size.x, size.y},
      Guard([this, amazonSlotId](const AdBiddingService::BidAnswer& answer) {
        NuvoLogger::Log(answer.isError ? fmt::format("Banner bid {} failed: {}", amazonSlotId, answer.text)
                                       : fmt::format("Banner bid {} answered", amazonSlotId));
        // DestroyBanner may have run while the bid was pending. Without this second test, a late
        // answer would create a banner after it had been given up.
        if (isDestroyed) return;
        // The answer has to be attached before the banner is created, because creation leads to
        // the load that should use it. A failed bid takes the same path, so it doesn't cost the
        // game its banner.
        HeaderBidding::PassToMediation(adUnitId, answer);
        InitializeMaxBannerAds();
      }));
}

void BannerAds::InitializeMaxBannerAds() {
  Mediation().SubscribeBanner(Guard([this](const AdEvent& event) { OnMediationEvent(event); }));
  Mediation().CreateBanner(adUnitId, retrieveBannerPosition(bannerPosition));
  Mediation().SetBannerBackgroundColor(adUnitId, {0, 0, 0, 0});
}

void BannerAds::ShowBanner() {
  if (isDestroyed || adUnitId.empty()) return;
  // Hands over the stored data again before each show, whichever back end is in use.
  SetBannerCustomData(bannerCustomData);
  if (isAndroidBanner) return Library().ShowBanner();
  Mediation().ShowBanner(adUnitId);
}

void BannerAds::HideBanner() {
  if (adUnitId.empty()) return;
  if (isAndroidBanner) return Library().HideBanner();
  Mediation().HideBanner(adUnitId);
}

void BannerAds::DestroyBanner() {
  // Set before the unit id is tested, so that a call made ahead of set-up still counts:
  // InitBannerAds then returns before creating anything.
  isDestroyed = true;
  if (adUnitId.empty()) return;
  if (isAndroidBanner) return Library().DestroyBanner();
  if (Mediation().IsInitialized()) Mediation().DestroyBanner(adUnitId);
}

void BannerAds::SetBannerCustomData(AdCustomData customData) {
  if (adUnitId.empty()) return;
  bannerCustomData = std::move(customData);
  const std::string json = SerializeCustomData(bannerCustomData);
  if (isAndroidBanner) return Library().SetCustomData(json);
  Mediation().SetBannerCustomData(adUnitId, json);
}

void BannerAds::HandleBackgroundCallback(const std::string& function, const std::string& args,
                                         const std::string& args1) {
  using namespace LibraryBannerEvent;
  if (!isAndroidBanner) return;

  if (function == kLoaded) {
    NuvoLogger::Log(TAG, "OnBannerAdLoadedEvent: value-" + args);
    isBannerLoaded = true;
    // A load can finish while the banner is not wanted on screen, so the hide is repeated after
    // it.
    if (!AdState::Instance().IsBannerShown) HideBanner();
  } else if (function == kRevenuePaid) {
    const NuvoAdInfo ad = DeserializeAdInfo(args);
    // Revenue under this network name raises no event on either path. Here it isn't logged either,
    // while OnMediationEvent logs it first.
    if (ad.networkName == AdAnalytics::kUnreportedNetwork) return;
    NuvoLogger::Log(TAG, fmt::format("OnBannerAdRevenuePaidEvent: {}, waterfall-{}",
                                     AdAnalytics::Describe(ad), ad.waterfall));
    ReportRevenue(AdAnalytics::ReportOf(ad));
  } else if (function == kLoadFailed) {
    NuvoLogger::Log(TAG, fmt::format("OnBannerAdLoadFailedEvent: value-{}, error-{}", args, args1));
  } else if (function == kClicked) {
    NuvoLogger::Log(TAG, "OnBannerAdClickedEvent: value-" + args);
  } else if (function == kExpanded) {
    NuvoLogger::Log(TAG, "OnBannerAdExpandedEvent: value-" + args);
  } else if (function == kCollapsed) {
    NuvoLogger::Log(TAG, "OnBannerAdCollapsedEvent: value-" + args);
  }
}

void BannerAds::OnMediationEvent(const AdEvent& event) {
  switch (event.type) {
    case AdEventType::Clicked: return NuvoLogger::Log(TAG, "OnBannerAdClickedEvent");
    case AdEventType::Loaded:
      isBannerLoaded = true;
      return NuvoLogger::Log(TAG, "OnBannerAdLoadedEvent " + event.ad.networkName);
    case AdEventType::LoadFailed:
      return NuvoLogger::Log(
          TAG, fmt::format("OnBannerAdLoadFailedEvent : {} - {}", event.error.code, event.error.message));
    case AdEventType::RevenuePaid:
      NuvoLogger::Log(TAG, fmt::format("OnAdRevenuePaidEvent {} {}", event.ad.networkName, event.ad.format));
      if (event.ad.networkName != AdAnalytics::kUnreportedNetwork)
        ReportRevenue(AdAnalytics::ReportOf(event.ad));
      return;
    default: return;
  }
}

}  // namespace sumweave::Nuvolo
