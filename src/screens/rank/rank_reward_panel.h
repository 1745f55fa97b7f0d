#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/economy/reward_data.h"
#include "game/frame/ui_base.h"
#include "game/rank/rank_type.h"

namespace sumweave {

class BoxAni;
class ButtonTouchEffect;
class Label;

// Shows the reward of a finished season, which the board has paid already: a chest flies in and opens, and a
// video may pay it a second time. Parameters: the RankType, the user's final rank and, optionally, the world
// position that the chest comes from. Each reward that flies off raises "RankRewardTrigger"; the end raises
// "RankRewardClose" with the RankType.
class RankRewardPanel : public UIBase {
 public:
  static constexpr float Scale = 1.0f;
  static constexpr Vec2 kDefaultStartPos{0, 1};

  // Set by the template.
  Label* m_TitleText = nullptr;
  Node* m_BoxContent = nullptr;
  BoxAni* m_BoxAni = nullptr;
  Node* m_RewardCG = nullptr;
  std::vector<Node*> m_PropParticleObjs;
  Node* m_HintRect = nullptr;
  Label* m_HintNumText = nullptr;
  Node* m_CoinRect = nullptr;
  Label* m_CoinNumText = nullptr;
  Node* m_BtnContentObj = nullptr;
  Node* m_VideoContent = nullptr;
  ButtonTouchEffect* m_VideoBtn = nullptr;
  Label* m_VideoText = nullptr;
  Node* m_ClaimContent = nullptr;
  ButtonTouchEffect* m_ClaimBtn = nullptr;
  Node* m_FlyContent = nullptr;
  // The ribbon that carries the title and pops in with it; the place won, shown from the start, as a medal or
  // a number; and the open chest that stays beneath the rewards once the one that opened has faded.
  Node* m_TitleRibbon = nullptr;
  Node* m_PlaceObj = nullptr;
  Image* m_PlaceMedal = nullptr;
  std::vector<const Sprite*> m_PlaceSprites;  // by place, from the first
  Label* m_PlaceText = nullptr;
  BoxAni* m_OpenBoxAni = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnShowOver() override;
  void OnClose(Sequence* sequence) override;
  void OnCloseOver() override;

  int GetNowNum(RewardType type) const;
  void ShowNums();
  void PlayShowAni();
  void ShowClaimBtn(float delay);
  void OnClickVideoBtn();
  void OnVideoSuccess();
  void OnClickCliamBtn();
  void PlayCloseAni();
  void PlayFlyAni(Node& item);
  Node& TitleNode() const;
  void ShowPlace();

  RankType m_RankType = RankType::DoctoralHat;
  int m_Rank = 0;
  std::string m_Placement;
  std::vector<RewardData> m_RewardList;
  int m_VideoRatio = 1;
  bool m_HasVideo = false;
  Sequence m_ShowClaimAni;
  Sequence m_Ani;
  Vec2 m_HintSlot;
  Vec2 m_CoinSlot;
};

}  // namespace sumweave
