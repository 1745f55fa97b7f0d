#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "services/ad_mediation_service.h"

namespace sumweave {

// What the local ad network shows in place of real ads.
class SimulatedAdView : public Object {
 public:
  // Stays until it is hidden; its close button only calls `onClose`.
  virtual void ShowFullScreen(FullScreenAdKind kind, Action onClose) = 0;
  // For a video. At 0 the reward has been earned.
  virtual void SetSecondsToReward(int seconds) = 0;
  virtual void HideFullScreen() = 0;

  virtual void ShowBanner(BannerAnchor anchor) = 0;
  virtual void HideBanner() = 0;

  virtual void ShowDebugger(const std::vector<std::string>& lines) = 0;
};

}  // namespace sumweave
