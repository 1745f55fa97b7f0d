#include "screens/simulated/simulated_ad_screen.h"

#include <utility>

#include "engine/core/stage.h"
#include "engine/core/tween.h"
#include "engine/ui/label.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "screens/simulated/simulated_ad_templates.h"

namespace sumweave {
namespace {

// A closed ad fades out quickly, so that it doesn't blend with the game's own closing dialog beneath, and
// stays as an invisible cover that swallows touches for a while longer: the second tap of a double tap on its
// close button reaches nothing of the screen that it uncovers.
constexpr float kFadeOutSeconds = 0.15f;
constexpr float kSwallowSeconds = 0.4f;

void Destroy(const Handle<Node>& node) {
  if (node) node->Destroy();
}

void FadeOut(Handle<Node>& handle) {
  Node* node = handle.Get();
  handle = {};
  if (!node) return;
  node->SetInteractable(false);
  Sequence(*node)
      .Append(TweenAlpha(*node, 0, kFadeOutSeconds))
      .AppendInterval(kSwallowSeconds - kFadeOutSeconds)
      .OnComplete([node] { node->Destroy(); });
}

}  // namespace

void SimulatedAdScreen::ShowFullScreen(FullScreenAdKind kind, Action onClose) {
  Destroy(m_FullScreen);
  FullScreenAdParts parts;
  m_FullScreen = TheStage().Overlay().Assemble("SimulatedAd", [&](Node& root) {
    parts = BuildFullScreenAd(root, kind == FullScreenAdKind::Rewarded);
  });
  m_RewardText = parts.rewardText;
  parts.closeButton->AddListener(std::move(onClose));
}

void SimulatedAdScreen::SetSecondsToReward(int seconds) {
  if (!m_RewardText) return;
  m_RewardText->SetText(seconds > 0 ? Translate("k_simulated_reward_in", seconds)
                                    : Translate("k_simulated_reward_earned"));
}

void SimulatedAdScreen::HideFullScreen() {
  m_RewardText = {};
  FadeOut(m_FullScreen);
}

void SimulatedAdScreen::ShowBanner(BannerAnchor anchor) {
  if (m_Banner) return;
  m_Banner =
      TheStage().Overlay().Assemble("SimulatedBanner", [&](Node& root) { BuildBannerAd(root, anchor); });
  m_Banner->SetAsFirstSibling();
}

void SimulatedAdScreen::HideBanner() { Destroy(m_Banner); }

void SimulatedAdScreen::ShowDebugger(const std::vector<std::string>& lines) {
  Destroy(m_Debugger);
  ButtonTouchEffect* closeButton = nullptr;
  m_Debugger = TheStage().Overlay().Assemble("MediationDebugger",
                                             [&](Node& root) { closeButton = BuildAdDebugger(root, lines); });
  closeButton->AddListener(Guard([this] { Destroy(m_Debugger); }));
}

}  // namespace sumweave
