// The board's life from level to level. Its moves are in board_region_moves.cpp.

#include "screens/play/board/board_region.h"

#include "common/event_manager.h"
#include "game/publishing/remote_manager.h"
#include "puzzle/game_const.h"
#include "screens/guide/guide_hand_ui.h"

namespace sumweave {
namespace {

constexpr int kTapTakesWrongNumberBack = 2;

}  // namespace

void BoardRegion::Init(float remainHeight, Callbacks callbacks) {
  m_RemainHeight = remainHeight;
  m_Callbacks = std::move(callbacks);
  // The base class gets its own copies of the two success actions; the other callbacks are called
  // from here.
  InitBoard(m_Callbacks.success, m_Callbacks.successOver);
}

void BoardRegion::SetData(std::shared_ptr<History> history) {
  // Lets go of the old level while its History is still held, because the selected cell points
  // into it.
  Recycle();
  m_History = std::move(history);
  m_HasErrorClickDown = RemoteManager::TestTapWrongValue() == kTapTakesWrongNumberBack;
  m_State = GameState::Ready;
  m_IsFailure = false;
  // Recycle has just emptied m_Level, so every level subscribes with a new owner and the
  // subscriptions don't pile up.
  EventManager::Instance().RegisterEvent(EventName::UpdateDiviSignIndex, m_Level.emplace(),
                                         [this] { m_CellGrid->UpdateDiviSign(); });

  // The tray is laid out first and returns its height, and the board gets the rest. With 1000 to
  // share and a tray of 300, that is 700 less the spacing.
  const float height = m_RemainHeight - m_NumRegion->SetData(*m_History) - GameConst::RegionSpacing;
  m_BoardRect->SetActive(true).SetHeight(height);
  m_ResumeRect->SetHeight(height);
  // Undoes the fade of PlayOverAni, as SetActive above undoes the hiding at the end of
  // PlayCompleteAni.
  m_BookCG->SetAlpha(1);
  m_CellGrid->GetNode().SetAlpha(1);
  m_CellGrid->SetData(*m_History, {.click = std::bind_front(&BoardRegion::ClickCellItem, this),
                                   .startDrag = std::bind_front(&BoardRegion::StartDragCellItem, this),
                                   .endDrag = std::bind_front(&BoardRegion::EndDragCellItem, this)});
}

void BoardRegion::Recycle() {
  ClearTouchData(false);
  m_Level.reset();
  m_CellGrid->Recycle();
  m_NumRegion->Recycle();
  m_GuideHandUI->Hide();
  // Released last, after the selection, grid and tray that show its cells have been cleared.
  m_History = nullptr;
}

void BoardRegion::GameStart() {
  m_State = GameState::Start;
  m_NumRegion->GameStart(true);
}

bool BoardRegion::SetPause(bool isPause) {
  // Pausing needs Start and resuming needs Pause, so a board that is Ready or Over is left as it
  // is.
  if (m_State != (isPause ? GameState::Start : GameState::Pause)) return false;
  m_State = isPause ? GameState::Pause : GameState::Start;
  m_CellGrid->SetCellPause(isPause);
  // A carried tile is sent back first, because clearing the touch data forgets which one it was.
  if (m_SelectedNum) PutNumFailure(*m_SelectedNum);
  ClearTouchData(false);
  return true;
}

void BoardRegion::SetFailureState(bool isFailure) {
  // The last life goes when its tile lands, and the player may have paused since the put.
  SetPause(false);
  m_IsFailure = isFailure;
  // A revival goes straight back to Start, without passing through Ready again.
  m_State = isFailure ? GameState::Over : GameState::Start;
}

void BoardRegion::EnemyOver(bool isSuccess) {
  // The opponent's success is the player's failure. The |= keeps a loss already recorded, even if
  // the opponent then loses too.
  m_IsFailure |= isSuccess;
  m_State = GameState::Over;
}

bool BoardRegion::CheckCanOperate() const {
  // A tile in the hand or a cell being dragged from also blocks the buttons, so that a prop can't
  // change the board in the middle of a gesture.
  return m_State == GameState::Start && !m_IsFailure && m_History && !m_SelectedNum && !m_DragCell;
}

Tween BoardRegion::PlayOverAni(float time) {
  m_GuideHandUI->Hide();
  // The three fades run side by side, so the whole takes as long as the longest of them.
  return Sequence(*this)
      .Append(TweenAlpha(*m_BookCG, 0, time))
      .Join(TweenAlpha(m_CellGrid->GetNode(), 0, time))
      .Join(m_NumRegion->PlayOverAni(time));
}

Tween BoardRegion::PlayCompleteAni(float time) {
  // Only the tray leaves during the tween. The solved board stays in view until it ends and is
  // then switched off at once.
  return Sequence(*this).Append(m_NumRegion->PlayOverAni(time)).OnComplete([this] {
    m_BoardRect->SetActive(false);
  });
}

}  // namespace sumweave
