/*
 * Answers the ad-manager library's calls from the local network and reports the results through
 * one callback, as a function name with string arguments. A loaded interstitial waits in a cache
 * under its unit and load time; the caller reads that time from the report and passes it back to
 * show or destroy the ad. Banner events reach the same callback by a path of their own.
 */
#include "services/local/ads/local_ad_library.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "common/json_fields.h"
#include "engine/core/engine.h"

namespace sumweave {
namespace {

constexpr int kTopPosition = 0;
constexpr int kBottomPosition = 1;

std::string AdJson(const MediatedAd& ad, std::int64_t cacheTime) {
  return WriteJson({{"adUnitId", ad.unitId},
                    {"revenue", ad.revenue},
                    {"networkName", ad.networkName},
                    {"placement", ad.placement},
                    {"adFormat", ad.format},
                    {"waterfall", ad.waterfall},
                    {"cacheTime", cacheTime},
                    {"isCached", true}});
}

// Gives an empty string for events other than the two failures.
std::string ErrorJson(const AdEvent& event) {
  if (event.type != AdEventType::LoadFailed && event.type != AdEventType::DisplayFailed) return {};
  return WriteJson({{"code", event.error.code}, {"message", event.error.message}});
}

std::int64_t NowInMilliseconds() {
  return std::chrono::floor<std::chrono::milliseconds>(TheClock().Now()).time_since_epoch().count();
}

}  // namespace

void LocalAdLibrary::LoadInterstitialMaxAds(const std::string& unitId, const std::string&) {
  // The first load of a unit creates its loader, and later loads share it until
  // DestroyLoadingInterstitial erases it.
  m_Network.Request(m_Loaders[unitId], unitId, "INTER", [this](const AdEvent& answer) {
    // The clock is read once for both the cache key and the report. With two readings the time
    // that the caller sends back might not match the key.
    const std::int64_t now = NowInMilliseconds();
    if (answer.type == AdEventType::Loaded) m_Cache.emplace(CacheKey(answer.ad.unitId, now), answer.ad);
    ReportInterstitial(answer, now);
  });
}

void LocalAdLibrary::ShowInterstitial(const std::string& unitId, std::int64_t cacheTime,
                                      const std::string& placement, const std::string&) {
  const auto cached = TakeFromCache({unitId, cacheTime});
  // An ad that isn't in the cache is still presented, with only its unit, format and placement
  // known, and the network is told that it wasn't cached.
  MediatedAd ad = cached.value_or(MediatedAd{.unitId = unitId, .format = "INTER"});
  ad.placement = placement;
  // The events of the showing carry the cache time that the caller passed in, so it can match them
  // to its ad.
  m_Network.Present(FullScreenAdKind::Interstitial, std::move(ad), cached.has_value(),
                    Guard([this, cacheTime](const AdEvent& event) { ReportInterstitial(event, cacheTime); }));
}

void LocalAdLibrary::DestroyInterstitial(const std::string& unitId, std::int64_t cacheTime) {
  TakeFromCache({unitId, cacheTime});
}

std::optional<MediatedAd> LocalAdLibrary::TakeFromCache(const CacheKey& key) {
  // Takes out a single entry even if several share the key, and moves the ad out of it.
  auto entry = m_Cache.extract(key);
  return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

void LocalAdLibrary::ReportInterstitial(const AdEvent& event, std::int64_t cacheTime) {
  const auto named = std::ranges::find(kLibraryInterstitialEvents, event.type, &AdLibraryEvent::type);
  // Events that the library has no function for are dropped without a report.
  if (named == kLibraryInterstitialEvents.end()) return;
  // A failed load knows only its unit, so the argument is the bare unit id there and a JSON object
  // for other events.
  const std::string args =
      event.type == AdEventType::LoadFailed ? event.ad.unitId : AdJson(event.ad, cacheTime);
  Call(m_Callback, std::string(named->function), args, ErrorJson(event));
}

void LocalAdLibrary::CreateBanner(const std::string& unitId, const std::string&, int position,
                                  const std::string&) {
  // Position 0 gives the top, 1 the bottom, and other values the centre.
  BannerAnchor anchor = BannerAnchor::Centered;
  if (position == kTopPosition) anchor = BannerAnchor::TopCenter;
  if (position == kBottomPosition) anchor = BannerAnchor::BottomCenter;
  // An earlier banner is destroyed before the new one is built in its place.
  m_Banner.emplace(m_Network, unitId, anchor, [this](const AdEvent& event) { ReportBanner(event); });
}

void LocalAdLibrary::ShowBanner() {
  if (m_Banner) m_Banner->SetVisible(true);
}

void LocalAdLibrary::HideBanner() {
  if (m_Banner) m_Banner->SetVisible(false);
}

void LocalAdLibrary::DestroyBanner() {
  HideBanner();
  m_Banner.reset();
}

void LocalAdLibrary::ReportBanner(const AdEvent& event) {
  const char* function = LibraryBannerEvent::kLoadFailed;
  if (event.type == AdEventType::Loaded) function = LibraryBannerEvent::kLoaded;
  if (event.type == AdEventType::RevenuePaid) function = LibraryBannerEvent::kRevenuePaid;
  // Banners never enter the interstitial cache, so their cache time is 0.
  Call(m_Callback, function, AdJson(event.ad, 0), ErrorJson(event));
}

}  // namespace sumweave
