#pragma once

#include <array>

#include "game/frame/ui_base.h"
#include "game/rank/rank_type.h"

namespace sumweave {

class Image;
class Label;
struct Sprite;

// The rules of a board. Parameter: its RankType.
class RankTipPanel : public UIBase {
 public:
  static constexpr int kRules = 3;
  static constexpr std::array kArrowEndAngles{2.5f, -81.0f};

  // Set by the template.
  Node* m_BgImage = nullptr;
  Node* m_CardObj = nullptr;  // what holds the rules, if anything; it comes in with the backdrop
  Label* m_TitleText = nullptr;
  std::array<Image*, kRules> m_RuleImages{};
  std::array<std::array<const Sprite*, 2>, kRules> m_RuleSprites{};  // by RankType
  std::array<Label*, kRules> m_RuleTexts{};
  std::array<Node*, 2> m_ArrowRects{};
  Node* m_TapText = nullptr;

 private:
  void OnShow(const BoxedList& param) override;
  void OnShowOver() override;
  // From the first frame, so that nothing shows before it comes in.
  void SetStartLooks();
  void PlayShowAni();
  // A slow pulse of the tap label; the intro does without it.
  void PlayTapLoopAni();

  RankType m_RankType = RankType::DoctoralHat;
  Sequence m_Ani;
};

}  // namespace sumweave
