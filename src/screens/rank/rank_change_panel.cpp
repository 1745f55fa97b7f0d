/*
 * Plays the user's rise on the board as a chain of steps, each started by the end of the one
 * before. OnShow reads the user's data and decides whether there is a rise to play, and OnShowOver
 * then starts with the hats, the moving rows or the reward. After the rise, OnRankChangeOver
 * either closes the panel by itself or brings up the continue text and the reward. Timed steps
 * share m_Ani, while hats in flight are kept in m_HatAniList, so that a tap on the close button
 * can stop them all.
 */
#include "screens/rank/rank_change_panel.h"

#include <limits>

#include <fmt/format.h>

#include "common/event_manager.h"
#include "common/extension_method_motix.h"
#include "common/vertical_loop_scroll_rect.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "game/frame/audio_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/frame/ui_manager.h"
#include "game/publishing/analytic_tools.h"
#include "game/publishing/remote_manager.h"
#include "game/rank/rank_manager.h"
#include "game/rank/rank_user_data.h"
#include "screens/rank/rank_user_item.h"

namespace sumweave {
namespace {

constexpr float kHatStartScale = 0.2f;
constexpr float kHatGrowTime = 0.4f;
constexpr float kHatFadeTime = 0.3f;
constexpr float kContinuePopTime = 0.3f;

}  // namespace

void RankChangePanel::OnCreate() {
  SetUpdating(true);
  m_CloseBtn->AddListener([this] { OnClickCloseBtn(); });
}

void RankChangePanel::OnStart() {
  EventManager::Instance().RegisterEvent(EventName::RankRewardClose, *this, [this] {
    // With auto continue off, the panel stays open after the reward until the close button is
    // tapped.
    if (m_IsAutoContinue) AutoCloseUI();
  });
}

void RankChangePanel::OnShow(const BoxedList& param) {
  m_RankType = param.Get<RankType>(0).value_or(RankType::DoctoralHat);
  m_HasRankReward = param.Get<bool>(2).value_or(false);
  m_CloseAction = param.GetAction(3);
  m_UserData = RankManager::Instance().GetMasterData(m_RankType, true);
  // The rest of the panel reads m_UserData without a check, so it must not be filled without it.
  // m_CloseAction is already stored here, ready for OnCloseOver.
  if (!m_UserData) return CloseSelf();
  // A rise that the board does not show cannot be played.
  m_IsRankUp = param.Get<bool>(1).value_or(false) && m_UserData->IsRankUp() && m_UserData->NowRank >= 1;
  m_IsAutoContinue = RemoteManager::TestRankContinueValue() == 1;
  m_HatAniList.clear();
  InitUI();
}

void RankChangePanel::InitUI() {
  m_TitleText->SetPlainText(LanguageController::Instance().GetRankTitle(m_RankType));
  m_CDText->SetPlainText(RankManager::Instance().GetRemainTime(m_RankType));
  m_RankScrollRect->Init(
      [this](Node& cell) {
        RankUserItem& row = *cell.Get<RankUserItem>();
        row.m_ClickBoxAction = [this](const std::shared_ptr<RankUserData>& data, Vec2 pos) {
          m_PreviewUI->OnClickBox(data, pos);
        };
        row.HideUI();
      },
      [this](Node& cell, int showIndex, int index) { UpdateRankUserItem(cell, showIndex, index); });
  m_PreviewUI->HideUI();
  m_HatObj->SetActive(false);
  const RankUserData& user = *m_UserData;
  if (m_IsRankUp) {
    m_IsInRankUp = true;
    // Ranks count from 1 and rows from 0: a rise from rank 12 to rank 8 passes 11 and 7.
    m_RankScrollRect->ShowRankUpList(RowCount(), user.LastRank - 1, user.NowRank - 1);
    // At scale 0 the text is hidden until OnRankChangeOver grows it. With auto close that step is
    // skipped, so the text has its full size from the start.
    m_ContinueText->SetScale(CanAutoClose() ? 1 : 0);
  } else {
    m_IsInRankUp = false;
    m_RankScrollRect->ShowList(RowCount(), -1);
    m_RankScrollRect->ShowCenterCell(user.NowRank - 1);
    m_ContinueText->SetScale(1);
  }
}

// A season holds 100 rivals and the user, so the user may be 101st.
int RankChangePanel::RowCount() const {
  // During a rise the list must still hold the old place: from rank 101 to rank 95 it needs 101
  // rows, though the new rank alone would need 100.
  const int aroundRank = m_IsRankUp ? m_UserData->LastRank : m_UserData->NowRank;
  return aroundRank > kFullBoard ? kFullBoard + 1 : kFullBoard;
}

// Returns null when the list has no cell for that row, so callers must check.
RankUserItem* RankChangePanel::GetItem(int index) const {
  Node* cell = m_RankScrollRect->GetCell(index);
  return cell ? cell->Get<RankUserItem>() : nullptr;
}

void RankChangePanel::UpdateRankUserItem(Node& cell, int showIndex, int index) {
  RankUserItem& row = *cell.Get<RankUserItem>();
  const int rank = index + 1;
  const RankUserData& user = *m_UserData;
  // While the rise is pending, a row's place on screen (showIndex) and its place on the new board
  // (index) can differ. The data comes from the new board and the number from the screen: with a
  // rise from 5 to 3, index 3 at showIndex 2 shows the new fourth user under the number 3. The row
  // at the old rank, showIndex 4, is the user's own.
  if (m_IsInRankUp && rank >= user.NowRank && rank <= user.LastRank) {
    if (showIndex + 1 == user.LastRank) {
      row.ShowUI(m_UserData, m_RankType == RankType::DoctoralHat);
    } else {
      row.ShowUI(RankManager::Instance().GetUserData(m_RankType, true, rank), false);
    }
    row.ShowRankUI(showIndex + 1);
    return;
  }
  row.ShowUI(RankManager::Instance().GetUserData(m_RankType, true, rank), false);
}

void RankChangePanel::OnShowOver() {
  GetNode().SetInteractable(CanAutoClose());
  // Touches stay off while the animations run; ShowRankReward turns them on again.
  SetTouchable(false);
  if (!m_IsRankUp) return ShowRankReward();
  if (m_RankType == RankType::DoctoralHat) return PlayCollectHatAni();
  PlayRankChangeAni();
}

void RankChangePanel::OnUpdate(float) {
  if (Input::Get().WasPressedThisFrame()) m_PreviewUI->OnTouchBegan();
}

double RankChangePanel::IdleSeconds() const { return std::numeric_limits<double>::infinity(); }

Sequence& RankChangePanel::InitAni() {
  // Dropping the finished sequence leaves m_Ani empty until the next step fills it.
  m_Ani.Restart(*this).OnComplete([this] { m_Ani = {}; });
  return m_Ani;
}

void RankChangePanel::PlayCollectHatAni() {
  // A negative difference counts as no hats: the loop below adds nothing, and the rise follows
  // after the pop and the wait.
  const int hats = std::max(m_UserData->DifferScore, 0);
  m_HatObj->SetActive(true);
  m_HatObj->SetAlpha(0);
  m_HatContent->SetActive(true).SetScale(kHatStartScale);
  m_HatNumText->SetPlainText(fmt::format("+{}", hats));
  // The rows have not moved yet, so the user's row is still found at the old rank.
  RankUserItem* row = GetItem(m_UserData->LastRank - 1);

  Sequence& ani = InitAni()
                      .Append(TweenScale(*m_HatContent, 1, kHatGrowTime).SetEase(Ease::OutBack))
                      .Join(TweenAlpha(*m_HatObj, 1, kHatFadeTime));
  // With 3 hats, the launches come at 0.4, 0.52 and 0.64 seconds, and the counter goes to +2, +1
  // and then disappears. The row is held by a Handle and tested at each launch, as it may be gone
  // by then.
  for (int k = 1; k <= hats; ++k) {
    if (k > 1) ani.AppendInterval(kHatInterval);
    ani.AppendCallback([this, row = row ? Handle<RankUserItem>(*row) : Handle<RankUserItem>(), hats, k] {
      if (row) PlayFlyHatAni(*row, hats - k);
    });
  }
  // A flight takes kHatFlyTime, so waiting twice that after the last launch lets the last hat land
  // before the rows start to move.
  ani.AppendInterval(2 * kHatFlyTime).AppendCallback([this] {
    m_HatObj->SetActive(false);
    PlayRankChangeAni();
  });
}

void RankChangePanel::PlayFlyHatAni(RankUserItem& row, int showNum) {
  Node* icon = row.GetHatRect();
  if (!icon) return;
  Node& hat = m_FlyHatTemplate(*m_HatFlyParent);
  hat.SetWorldPosition(m_HatContent->WorldPosition()).SetScale(1);
  if (showNum <= 0) {
    m_HatContent->SetActive(false);
  } else {
    m_HatNumText->SetPlainText(fmt::format("+{}", showNum));
  }
  // The score this hat brings the row to: with a final score of 50 and 3 hats won, the landings
  // show 48, 49 and 50.
  const int score = m_UserData->Score - showNum;
  Sequence flight(hat);
  flight.Append(ExtensionMethodMotix::DOMoveTarget(hat, *icon, kHatFlyTime))
      .Join(TweenScale(hat, icon->Scale(), kHatFlyTime))
      .AppendCallback([this, &hat, row = Handle<RankUserItem>(row), score] {
        // Drops flights that have ended, so that the list doesn't grow with each landing.
        std::erase_if(m_HatAniList, [](const Tween& each) { return !each.IsActive(); });
        hat.Destroy();
        AudioManager::Instance().PlayAudioEffect("get_hint");
        if (row) row->UpdateHatScore(score);
      });
  m_HatAniList.push_back(flight);
}

void RankChangePanel::PlayRankChangeAni() {
  m_RankScrollRect->PlayRankChangeAni(
      [this](Node& cell, float waitTime, float moveTime, float downTime) {
        PlayMasterUpAni(cell, waitTime, moveTime, downTime);
      },
      [this] { OnRankChangeOver(); });
}

void RankChangePanel::PlayMasterUpAni(Node& cell, float waitTime, float moveTime, float downTime) {
  // From here on, rows that are filled again take both data and number from the new board.
  m_IsInRankUp = false;
  cell.Get<RankUserItem>()->PlayUpAni(waitTime, moveTime, downTime);
}

void RankChangePanel::OnRankChangeOver() {
  if (CanAutoClose()) return AutoCloseUI();
  InitAni()
      .Append(TweenScale(*m_ContinueText, 1, kContinuePopTime).SetEase(Ease::OutBack))
      .AppendCallback([this] { ShowRankReward(); });
}

void RankChangePanel::ShowRankReward() {
  GetNode().SetInteractable(!IsClosing());
  SetTouchable(true);
  if (!m_HasRankReward) return;
  // The user's row is now looked up at the new rank. Without a cell for it, the popup gets an
  // empty value as the box position.
  RankUserItem* row = GetItem(m_UserData->NowRank - 1);
  const BoxedValue boxPos = row ? BoxedValue(row->GetBoxPos()) : BoxedValue();
  UIManager::Instance().ShowUI(Panel::RankReward, {m_RankType, m_UserData->NowRank, boxPos});
}

void RankChangePanel::AutoCloseUI() {
  // The wait runs in m_Ani, so a tap on the close button can still cancel it.
  InitAni().AppendInterval(kAutoCloseWait).AppendCallback([this] { CloseSelf(); });
}

void RankChangePanel::SetTouchable(bool isTouchable) { m_UICG->SetBlocksTouches(isTouchable); }

void RankChangePanel::OnClickCloseBtn() {
  AnalyticTools::RankTapToContinue();
  AudioManager::Instance().PlayClickSound();
  // Launches still to come are in m_Ani, hats in the air in m_HatAniList and the moving rows in
  // the scroll list. All three are stopped before closing, so that no later step starts on a
  // closing panel.
  m_Ani.Kill();
  for (Tween& flight : m_HatAniList) flight.Kill();
  m_HatAniList.clear();
  m_RankScrollRect->StopAni();
  CloseSelf();
}

// The action is taken out of the field before it runs, so it can't run twice for one showing.
void RankChangePanel::OnCloseOver() { Call(std::exchange(m_CloseAction, nullptr)); }

}  // namespace sumweave
