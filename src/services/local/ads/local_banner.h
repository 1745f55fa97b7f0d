#pragma once

#include <optional>
#include <string>

#include "services/local/ads/local_ad_network.h"

namespace sumweave {

// A banner of the local network. It loads until it is filled, appears while it is wanted, and pays once.
class LocalBanner : public Object {
 public:
  LocalBanner(LocalAdNetwork& network, std::string unitId, BannerAnchor anchor,
              LocalAdNetwork::Listener listener);

  void SetVisible(bool isVisible);
  bool IsOnScreen() const { return m_IsWanted && m_Ad; }

 private:
  void Load();
  void Refresh();

  LocalAdNetwork& m_Network;
  const std::string m_UnitId;
  const BannerAnchor m_Anchor;
  const LocalAdNetwork::Listener m_Listener;
  std::optional<MediatedAd> m_Ad;
  bool m_IsWanted = false;
  bool m_IsPaid = false;
};

}  // namespace sumweave
