/*
 * Loads one banner ad, trying again after each failure, and shows it once it is both filled and
 * wanted. Load and SetVisible may come in either order, since both end in Refresh, which compares
 * the two conditions.
 */
#include "services/local/ads/local_banner.h"

#include <utility>

#include "engine/core/engine.h"

namespace sumweave {
namespace {

constexpr float kRetrySeconds = 30;

}  // namespace

LocalBanner::LocalBanner(LocalAdNetwork& network, std::string unitId, BannerAnchor anchor,
                         LocalAdNetwork::Listener listener)
    : m_Network(network), m_UnitId(std::move(unitId)), m_Anchor(anchor), m_Listener(std::move(listener)) {
  Load();
}

void LocalBanner::SetVisible(bool isVisible) {
  m_IsWanted = isVisible;
  Refresh();
}

void LocalBanner::Load() {
  m_Network.Request(*this, m_UnitId, "BANNER", [this](const AdEvent& answer) {
    if (answer.type == AdEventType::Loaded) {
      m_Ad = answer.ad;
      Refresh();
    } else {
      CallAfter(*this, kRetrySeconds, [this] { Load(); });
    }
    m_Listener(answer);
  });
}

void LocalBanner::Refresh() {
  if (SimulatedAdView* view = m_Network.View())
    IsOnScreen() ? view->ShowBanner(m_Anchor) : view->HideBanner();
  // The exchange runs only while on screen, so hiding and showing again does not pay twice.
  if (IsOnScreen() && !std::exchange(m_IsPaid, true)) {
    // Posted, so that after a load the listener hears Loaded before RevenuePaid.
    Engine::Get().Post(*this, [this] { m_Listener({AdEventType::RevenuePaid, *m_Ad}); });
  }
}

}  // namespace sumweave
