#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/tween.h"
#include "game/battle/battle_player.h"

namespace sumweave {

class Button;
class Image;
class Label;
class SuccessTitleUI;

// One player's card on the result screen; the winner's gets a crown.
class PlayerResultItem : public Component {
 public:
  // The user's name runs from a reddish orange, the rival's to a blue.
  static constexpr std::array<Color, 4> Colors{Color::Hex(0xE9512D, 0.4f), Color::Hex(0xE9512D, 0.2f),
                                               Color::Hex(0x1C80FF, 0.2f), Color::Hex(0x1C80FF, 0.4f)};

  void Show(const BattlePlayer& player, bool isMaster, bool isWin);
  void Hide() { GetNode().SetActive(false); }
  Tween PlayShowAni();
  Tween PlayWinAni(bool isMaster);
  Tween PlayHideAni(float time);

  // Set by the template.
  Node* m_Content = nullptr;
  Node* m_AvatarRect = nullptr;  // also its fade
  Image* m_AvatarImage = nullptr;
  Node* m_NameRect = nullptr;  // also its fade
  Image* m_NameBGGradient = nullptr;
  Label* m_NameText = nullptr;
  Node* m_CrownRect = nullptr;  // also its fade

 private:
  bool m_IsMaster = false;
  bool m_IsWin = false;
};

// The VS screen after a battle: the banner, both players and the winner's crown, then the ad break, and then
// a tap continues to the battle-over page.
class BattleResultUI : public Component {
 public:
  void Init(Action doneAction) { m_DoneAction = std::move(doneAction); }
  void Show(const BattlePlayer& masterPlayer, const BattlePlayer& enemyPlayer, bool isMasterWin);
  void Hide() { GetNode().SetActive(false); }

  // Set by the template.
  Button* m_Btn = nullptr;
  Image* m_BGImage = nullptr;
  SuccessTitleUI* m_SuccessTitleUI = nullptr;
  Node* m_TitleStartRect = nullptr;
  PlayerResultItem* m_MasterItem = nullptr;
  PlayerResultItem* m_EnemyItem = nullptr;
  Image* m_VSImage = nullptr;
  Label* m_TapText = nullptr;

 private:
  void OnStart() override;
  void OnClickBtn();
  Tween PlayVSAni();
  void PlayHideAni();
  void TryShowNoAds(bool hasAds);
  void DoCompleteAni();

  Action m_DoneAction;
  Sequence m_Ani;
  bool m_IsDone = false;  // the tap has been taken
};

}  // namespace sumweave
