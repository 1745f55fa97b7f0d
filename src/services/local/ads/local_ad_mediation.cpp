/*
 * Connects ad calls to the local network and holds filled ads between loading and showing. An
 * answer to a load comes here first: a filled ad is stored under its unit id, then the listeners
 * for its kind are told. Showing takes the ad out of that store and hands it to the network, whose
 * events go to the same listeners. The banner runs beside this with listeners of its own.
 */
#include "services/local/ads/local_ad_mediation.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/engine.h"

namespace sumweave {
namespace {

std::string_view FormatOf(FullScreenAdKind kind) {
  switch (kind) {
    case FullScreenAdKind::Interstitial: return "INTER";
    case FullScreenAdKind::Rewarded: return "REWARDED";
    default: return "APPOPEN";
  }
}

// By value, since a listener may subscribe another.
void Notify(std::vector<AdMediationService::Listener> listeners, const AdEvent& event) {
  for (const auto& listener : listeners) listener(event);
}

}  // namespace

void LocalAdMediation::SetExtraParameter(const std::string& key, const std::string& value) {
  m_Settings.Set(key, value);
}

void LocalAdMediation::SetLocalExtraParameter(const std::string& unitId, const std::string& key,
                                              const std::string& value) {
  m_Settings.Set(unitId + "/" + key, value);
}

void LocalAdMediation::Initialize(std::function<void(const Configuration&)> onInitialized) {
  // The callback is dropped here and the service stays uninitialized.
  if (m_Network.script.isNeverReady) return;
  Engine::Get().Post(*this, [this, onInitialized = std::move(onInitialized)] {
    // Set first, so that a callback asking IsInitialized gets true.
    m_IsInitialized = true;
    onInitialized({.consentFlowUserGeography = "Unknown"});
  });
}

void LocalAdMediation::ShowMediationDebugger() {
  std::vector<std::string> lines{fmt::format("initialized: {}", m_IsInitialized)};
  for (const auto& [key, value] : m_Settings) lines.push_back(fmt::format("{}: {}", key, value));
  for (const auto& [unitId, loaded] : m_Loaded) {
    lines.push_back(fmt::format("{} {}: ready, pays {:.4f}", loaded.ad.format, unitId, loaded.ad.revenue));
  }
  if (SimulatedAdView* view = m_Network.View()) view->ShowDebugger(lines);
}

void LocalAdMediation::Subscribe(FullScreenAdKind kind, Listener listener) {
  m_Listeners[kind].push_back(std::move(listener));
}

void LocalAdMediation::Load(FullScreenAdKind kind, const std::string& unitId) {
  m_Network.Request(*this, unitId, FormatOf(kind), [this, kind](const AdEvent& answer) {
    // A failed load leaves an ad already held for the unit in place; a filled one replaces it.
    if (answer.type == AdEventType::Loaded)
      m_Loaded.insert_or_assign(answer.ad.unitId, LoadedAd{kind, answer.ad});
    // Told after the ad is stored, so a listener can call Show at once.
    Notify(m_Listeners[kind], answer);
  });
}

bool LocalAdMediation::IsReady(FullScreenAdKind kind, const std::string& unitId) const {
  const auto loaded = m_Loaded.find(unitId);
  return loaded != m_Loaded.end() && loaded->second.kind == kind;
}

std::optional<MediatedAd> LocalAdMediation::GetAdInfo(const std::string& unitId) const {
  const auto loaded = m_Loaded.find(unitId);
  return !describesAds || loaded == m_Loaded.end() ? std::nullopt : std::optional(loaded->second.ad);
}

void LocalAdMediation::Show(FullScreenAdKind kind, const std::string& unitId, const std::string& placement,
                            const std::string& customDataJson) {
  const bool isLoaded = IsReady(kind, unitId);
  // IsReady has just found the unit, so the lookup cannot throw. Without an ad, the failure event
  // still needs a unit and a format.
  MediatedAd ad =
      isLoaded ? m_Loaded.at(unitId).ad : MediatedAd{.unitId = unitId, .format = std::string(FormatOf(kind))};
  ad.placement = placement;
  // An ad is used up by one attempt, even a failed one. Showing the unit again needs another load.
  m_Loaded.erase(unitId);
  m_Settings.Set("custom_data", customDataJson);
  // Unlike Request, Present takes no owner, so Guard ties the callback to this object.
  m_Network.Present(kind, std::move(ad), isLoaded,
                    Guard([this, kind](const AdEvent& event) { Notify(m_Listeners[kind], event); }));
}

void LocalAdMediation::CreateBanner(const std::string& unitId, BannerAnchor anchor) {
  // Replaces any earlier banner. The new one starts loading at once but stays hidden until
  // ShowBanner.
  m_Banner.emplace(m_Network, unitId, anchor,
                   [this](const AdEvent& event) { Notify(m_BannerListeners, event); });
}

void LocalAdMediation::SetBannerCustomData(const std::string& unitId, const std::string& customDataJson) {
  SetLocalExtraParameter(unitId, "custom_data", customDataJson);
}

void LocalAdMediation::ShowBanner(const std::string&) {
  if (m_Banner) m_Banner->SetVisible(true);
}

void LocalAdMediation::HideBanner(const std::string&) {
  if (m_Banner) m_Banner->SetVisible(false);
}

void LocalAdMediation::DestroyBanner(const std::string& unitId) {
  // Must come before the reset, which by itself would not tell the view to take the banner down.
  HideBanner(unitId);
  m_Banner.reset();
}

}  // namespace sumweave
