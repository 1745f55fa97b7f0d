#pragma once

#include <string>

#include "nuvolo/ads/ad.h"
#include "nuvolo/ads/ad_timer.h"

namespace sumweave::Nuvolo {

// Keeps one ad of one unit loaded through the mediation service, and loads again after every show.
class SingleUnitAd : public Ad {
 public:
  void Start() override;

 protected:
  SingleUnitAd(AdFormat format, FullScreenAdKind kind, std::string baseAdId, std::string amazonSlotId);

  bool IsReady() const;
  void ShowLoadedAd(const std::string& placement, const std::string& customDataJson);
  // Closes the show, loads the next ad and tells the game.
  void EndShow();

  // Takes care of loading, the display and its failure; the rest is left to the overrides.
  virtual void OnAdEvent(const AdEvent& event);
  virtual std::string LoadFailReason(const MediationError& error) const = 0;

 private:
  void LoadAd();
  AdRequestReport RequestReport(const std::string& adUnitId) const;

  const FullScreenAdKind m_Kind;
  RetryTimer m_Retry;
};

}  // namespace sumweave::Nuvolo
