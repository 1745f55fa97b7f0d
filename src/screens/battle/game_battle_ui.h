#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "common/event_manager.h"
#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "game/battle/battle_player.h"
#include "game/battle/enemy_data.h"

namespace sumweave {

class BattleOverUI;
class BattleResultUI;
class History;
class Image;
class Label;
class Slider;
struct Sprite;

// One side of the race: avatar, three hearts and a bar of lines done.
class PlayerBattleItem : public Component {
 public:
  // Hidden, with the avatar at the world position `showPos`, from where PlayFlyAni takes it to its slot.
  void SetData(const BattlePlayer& player, bool isMaster, int totalFormulaNum, int doneNum, int remainNum,
               Vec2 showPos);
  void UpdateErrorRemain(int remainNum);
  void UpdateDoneNum(int doneNum);
  Tween PlayFlyAni(float time);

  // Set by the template.
  Node* m_AvatarRect = nullptr;
  Image* m_AvatarImage = nullptr;
  std::array<Image*, 3> m_HeartImages{};
  std::array<const Sprite*, 2> m_HeartSprites{};  // the player's, the opponent's
  Slider* m_ProgressSlider = nullptr;
  Label* m_ProgressText = nullptr;

 private:
  void InitHeartUI(bool isMaster);
  Tween DOHeartEnterAni(Image& heartImage);

  BattlePlayer m_Player;
  bool m_IsMaster = false;
  int m_TotalFormulaNum = 0;
};

// The battle layer of the game screen. It shows the race, counts down into it and drives the simulated
// opponent; the game screen owns the board and decides when the battle is over.
class GameBattleUI : public Component {
 public:
  using EnemyOverAction = std::function<void(bool isSuccess)>;

  void Init(float titleSpacing, Action startAction, EnemyOverAction enemyOverAction);
  void Hide();
  void SetData(std::shared_ptr<History> history);
  // After a line of the player's; its bar follows after `delayTime`.
  void OnMasterStep(float delayTime);
  // After a wrong put of the player's; its hearts follow after `delayTime`.
  void TriggerInVaild(float delayTime);
  int GetErrorRemain() const { return m_MasterErrorRemain; }
  // The app is back after `seconds` away: what the opponent did meanwhile is played at once.
  void Recover(float seconds);
  // The player has left: the opponent plays no more.
  void StopEnemy();
  void OnGameOver(bool isMasterWin);
  Tween PlayOverAni(float time);
  void ShowResultUI();

  // Set by the template.
  Node* m_TitleObj = nullptr;
  Node* m_TitleContent = nullptr;  // also its fade
  PlayerBattleItem* m_MasterBattleItem = nullptr;
  PlayerBattleItem* m_EnemyBattleItem = nullptr;
  Node* m_StartCDObj = nullptr;
  Node* m_StartBGCG = nullptr;
  Label* m_StartCDText = nullptr;
  BattleResultUI* m_BattleResultUI = nullptr;
  BattleOverUI* m_BattleOverUI = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void PlayBattleEnterAni(const EventInfo& info);
  void DoEnemyStep();
  // The step's length after the error, if any, and the error's offset into the step.
  EnemyStep GetNextStepData(float& errorTime);
  void DOEnemyStep(bool hasError, float errorTime, float time);
  void EnemyInVaild();
  void OnEnemyStep(int changeValue);
  Sequence& InitEnemyStepAni(bool isInit);
  static std::string GetNumStr(int showNum);
  void OnResultDone();

  Action m_StartAction;
  EnemyOverAction m_EnemyOverAction;
  std::shared_ptr<History> m_History;
  BattlePlayer m_MasterPlayer;
  BattlePlayer m_EnemyPlayer;
  bool m_IsExpectMasterWin = false;
  std::optional<EnemyData> m_EnemyData;
  int m_TotalFormulaNum = 0;
  int m_MasterErrorRemain = 0;
  int m_EnemyErrorRemain = 0;
  int m_MasterDoneNum = 0;
  int m_EnemyDoneNum = 0;
  int m_MasterStepNum = 0;    // the player's moves so far, so that a late bar update can tell it is stale
  bool m_HasEntered = false;  // the players are set and the countdown has begun
  bool m_IsGameOver = false;
  bool m_IsMasterWin = false;
  Sequence m_StartAni;
  Sequence m_EnemyStepAni;
};

// The layer over the whole game screen.
GameBattleUI& BuildGameBattleUI(Node& parent);

}  // namespace sumweave
