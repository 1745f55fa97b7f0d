#pragma once

#include "game/battle/battle_player.h"
#include "game/frame/ui_base.h"

namespace sumweave {

class BadgeUI;
class ForwardTimer;
class Image;
class Label;
struct Sprite;

// One side of the match: avatar, name plate, level and badge. The rival's stays a placeholder until it is
// found.
class PlayerMatchItem : public Component {
 public:
  static constexpr float AvatarPosX = 272;
  static constexpr float NameContentPosX = 131.5f;
  static constexpr float NameContentPosY = 63;
  static constexpr float BadgePosX = 208;
  static constexpr float BadgePosY = 3;

  void SetData(const BattlePlayer& player, bool isMaster);
  void UpdateShow();
  Tween PlayShowAni();
  Tween PlayHideAni(float time);
  Vec2 GetAvatarPos() const;

  // Set by the template.
  Node* m_AvatarContent = nullptr;
  Image* m_AvatarImage = nullptr;
  Node* m_NameContent = nullptr;
  Node* m_NameCG = nullptr;
  Image* m_NameImage = nullptr;
  std::array<const Sprite*, 2> m_NameSprites{};  // the player's plate, the rival's
  Node* m_NameParent = nullptr;
  Label* m_NameText = nullptr;
  Label* m_LevelText = nullptr;
  Node* m_BadgeRect = nullptr;
  BadgeUI* m_BadgeUI = nullptr;

 private:
  BattlePlayer m_Player;
  bool m_IsMaster = false;
  Sequence m_Ani;
};

// Finds the player a rival, and hands both to the game screen once the battle level is behind the cover.
// Parameter: the enter-game code, passed on to the level.
class BattleMatchDialog : public UIBase {
 public:
  static constexpr int CDTime = 30;

  // Set by the template.
  Node* m_MatchObj = nullptr;
  Label* m_MatchCDText = nullptr;
  Node* m_MatchRect = nullptr;  // also its fade
  Node* m_EnvelopeRect = nullptr;
  Node* m_FrontEnvelopeRect = nullptr;
  Node* m_PaperRect = nullptr;  // also its fade
  Image* m_PaperShadowImage = nullptr;
  Image* m_PaperShadowImage1 = nullptr;
  Node* m_PaperShadowRect2 = nullptr;
  Node* m_VSRect = nullptr;  // also its fade
  Node* m_VSShadowRect = nullptr;
  Node* m_PlayerContent = nullptr;  // the cards; also their fade
  Node* m_PlayerShadowCG = nullptr;
  Node* m_EnterAniRect = nullptr;  // the cover; also its fade
  PlayerMatchItem* m_MasterMatchItem = nullptr;
  PlayerMatchItem* m_EnemyMatchItem = nullptr;

 private:
  void OnShow(const BoxedList& param) override;
  void OnCloseOver() override;
  void UpdateCDText(int time);
  void PlayEnterAni();
  void PlayCDAni();
  void PlayLoopVSAni();
  Sequence& InitMatchAni(bool isInit);
  Sequence& InitLoopVSAni(bool isInit);
  Tween DOMatchAni();
  Tween DOEnvelopeAni();
  Tween DOPaperShadowAni();
  Tween DOPaperAni();
  Tween DOVSInAni();
  Tween DOPlayInAni();
  void CloseUI();
  void KillTimer();

  int m_From = 0;
  BattlePlayer m_MasterPlayer;
  BattlePlayer m_EnemyPlayer;
  ForwardTimer* m_Timer = nullptr;
  Sequence m_MatchAni;
  Sequence m_LoopVSAni;
};

// Spends a ticket on a battle and opens its match. Without a ticket it offers some first, and the match opens
// only once they were gained. Nothing happens after `owner` is gone.
void PlayBattleForTicket(const Object& owner, int enterGameType);

}  // namespace sumweave
