#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "puzzle/game_mode.h"
#include "screens/play/board/board_base.h"

namespace sumweave {

class GuideHandUI;

// The game screen's board. It turns the gestures on cells and tiles, and the props, into moves of the game in
// progress, saves them, and tells the screen what came of each.
class BoardRegion : public BoardBase {
 public:
  // A delay is the time until the tile that was moved lands.
  struct Callbacks {
    std::function<void(float delayTime)> step;
    Action vaild;
    std::function<void(float delayTime)> invaild;
    Action success;
    Action successOver;
  };

  // Once. `remainHeight` is what the board and the tray have between them.
  void Init(float remainHeight, Callbacks callbacks);
  void UpdateGameMode(GameMode gameMode) { m_GameMode = gameMode; }
  void SetData(std::shared_ptr<History> history);
  // Lets go of the level, and of all that it still had to show.
  void Recycle();

  void GameStart();
  // Only a running board pauses, and only a paused one resumes. Tells whether it did.
  bool SetPause(bool isPause);
  // Ends the level as lost, or revives it.
  void SetFailureState(bool isFailure);
  // Ends a battle that the opponent has won (`isSuccess`) or lost.
  void EnemyOver(bool isSuccess);
  bool IsFailure() const { return m_IsFailure; }
  // Whether a button may change the board now.
  bool CheckCanOperate() const;

  void Hint();
  void Undo();
  void SortNum();

  // Its parts in the two endings: of a battle, and of any other level.
  Tween PlayOverAni(float time);
  Tween PlayCompleteAni(float time);

  // Where the tray stands, in the world.
  Vec2 GetNumRegionPos() const { return m_NumRegion->GetNode().WorldPosition(); }

  // Set by the template.
  Node* m_BoardRect = nullptr;
  Node* m_ResumeRect = nullptr;
  Node* m_BookCG = nullptr;
  GuideHandUI* m_GuideHandUI = nullptr;

 private:
  void ClickCellItem(CellData& cellData);
  void StartDragCellItem(CellData& cellData);
  void EndDragCellItem(CellData& cellData);
  void ClickNumItem(NumData& numData) override;
  void EndDragNumItem(NumData& numData) override;
  bool CanTarget(const CellData&) const override { return true; }
  void ClearTouchData(bool isVaild) override;

  void SelectedNumPut(NumData& numData, bool isDrag);
  void OnWrongPut(const CellData& cellData, float delayTime);
  PutResult NumTakeUp(CellData& cellData, NumData& numData, float time);
  // For a cell that holds a tile, which it gives. With `isDrag` the tile goes to the finger, else home.
  NumData& NumTakeDown(CellData& cellData, bool isDrag);
  void PutNumFailure(const NumData& numData);
  void PlayHintStep(const HintStepData& step, bool isComplete);
  // Ends the level if it has just been solved, and tells so; otherwise saves it.
  bool UpdateGameState();

  Callbacks m_Callbacks;
  GameMode m_GameMode = GameMode::Main;
  float m_RemainHeight = 0;
  bool m_IsFailure = false;
  bool m_HasErrorClickDown = false;  // a tap on a wrong number takes it back
  CellData* m_DragCell = nullptr;    // where the carried tile came from
  std::optional<Object> m_Level;     // owns the subscription and the replays of hints
};

}  // namespace sumweave
