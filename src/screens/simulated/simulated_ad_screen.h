#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "services/local/ads/simulated_ad_view.h"

namespace sumweave {

class Label;

// The placeholders of the local ad network. They lie on the stage's overlay, above the whole game as a
// phone's ads do, and exist only while they are shown.
class SimulatedAdScreen final : public SimulatedAdView {
 public:
  void ShowFullScreen(FullScreenAdKind kind, Action onClose) override;
  void SetSecondsToReward(int seconds) override;
  void HideFullScreen() override;

  void ShowBanner(BannerAnchor anchor) override;
  void HideBanner() override;

  void ShowDebugger(const std::vector<std::string>& lines) override;

 private:
  Handle<Node> m_FullScreen;
  Handle<Label> m_RewardText;
  Handle<Node> m_Banner;
  Handle<Node> m_Debugger;
};

}  // namespace sumweave
