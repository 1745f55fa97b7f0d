#pragma once

#include "game/economy/reward_data.h"
#include "game/frame/ui_base.h"

namespace sumweave {

class ButtonTouchEffect;
class Image;
class Label;

// From the start of `sequence`, a reward leaps from where it is to `slot`, its place in its parent, and
// overshoots in size on the way.
void InsertRewardLeap(Sequence& sequence, Node& reward, Vec2 slot);

// Presents a reward that has been granted already, and sends it flying to its counter on closing.
// Parameters: the RewardData and the world position that it comes out of.
class RewardPanel : public UIBase {
 public:
  Node* m_TitleContent = nullptr;
  Node* m_RewardContent = nullptr;  // rests at the centre of its parent
  Image* m_RewardImage = nullptr;
  Label* m_NumText = nullptr;
  Node* m_ClaimContent = nullptr;
  ButtonTouchEffect* m_ClaimBtn = nullptr;

 protected:
  void OnCreate() override;
  void OnClose(Sequence* sequence) override;
  void ShowReward(const RewardData& reward, Vec2 startPos);
  void ShowRewardNum();
  // The panel takes input once this has played.
  Sequence PlayEntrance(Node& firstButton);

  RewardData m_RewardData;

 private:
  void OnShow(const BoxedList& param) override;
  void OnShowOver() override { PlayEntrance(*m_ClaimContent); }
};

}  // namespace sumweave
