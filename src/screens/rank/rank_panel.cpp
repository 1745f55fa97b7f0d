/*
 * Shows one board at a time: cards for the first three places, a scrolling list from rank 4 and
 * the user's own row. m_RankType and m_IsSeason choose the board, and UpdateRankUI refills all
 * three parts from RankManager after either changes. Tabs change the type through SelectBoard,
 * which always comes back to the season view. Season rewards wait in m_RewardCacheDic until the
 * screen is open, and each RankRewardClose event then moves a season on and brings up the next
 * reward.
 */
#include "screens/rank/rank_panel.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include <fmt/format.h>

#include "common/event_manager.h"
#include "common/extension_method.h"
#include "common/vertical_loop_scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "game/battle/badge_config.h"
#include "game/economy/lock_toast.h"
#include "game/economy/player_module.h"
#include "game/frame/asset_manager.h"
#include "game/frame/audio_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/frame/ui_manager.h"
#include "game/rank/rank_manager.h"
#include "game/rank/rank_user_data.h"
#include "puzzle/game_const.h"
#include "screens/battle/badge_ui.h"
#include "screens/rank/rank_user_item.h"

namespace sumweave {
namespace {

constexpr float kPodiumBadgeScale = 0.2f;
// The badge in the round left end of the score chip, its level beside it. The position is in the badge's
// holder, which the template scales so that the badge fits inside the chip.
constexpr Vec2 kPodiumBadgePos{-94, 0};
constexpr float kPodiumLevelGap = 6;

// How a podium card is laid out: the winner's stands out.
struct PodiumLayout {
  Vec2 size;
  float avatarScale;
  // Used on all-time boards, where the card has no reward box; the line below is for season
  // boards.
  float totalNameY, totalScoreY;
  float boxY, nameY, scoreY;
};

constexpr PodiumLayout kWinnerLayout{{320, 620}, 0.9f, -42, -115, -254, -72, -144};
constexpr PodiumLayout kRunnerUpLayout{{320, 602}, 0.8f, -25, -98, -234, -66, -138};

}  // namespace

void RankBarItem::Init(RankType rankType, std::function<void(RankType)> clickAction) {
  m_RankType = rankType;
  m_ClickAction = std::move(clickAction);
  m_Btn->AddListener([this] { Call(m_ClickAction, m_RankType); });
  const std::string name = LanguageController::Instance().GetRankName(rankType);
  m_SelectedText->SetPlainText(name);
  m_UnselectedText->SetPlainText(name);
}

void RankBarItem::ShowUI(bool isSelected) {
  GetNode().SetActive(true);
  m_SelectedText->GetNode().SetActive(isSelected);
  m_UnselectedText->GetNode().SetActive(!isSelected);
}

void RankSeasonBarItem::Init(bool isSeason, std::function<void(bool)> clickAction) {
  m_IsSeason = isSeason;
  m_ClickAction = std::move(clickAction);
  m_Btn->AddListener([this] { Call(m_ClickAction, m_IsSeason); });
  m_CDObj->SetActive(isSeason);
}

void RankSeasonBarItem::ShowUI(RankType rankType, bool isSelected) {
  m_RankType = rankType;
  GetNode().SetActive(true);
  m_SelectedObj->SetActive(isSelected);
  m_UnselectedObj->SetActive(!isSelected);
  const std::string name = LanguageController::Instance().GetRankBarName(rankType, m_IsSeason);
  m_SelectedText->SetPlainText(name);
  m_UnselectedText->SetPlainText(name);
  // Only the season's switch has a countdown to fill and keep current.
  if (!m_IsSeason) return;
  UpdateCDUI();
  // ShowUI runs at every change of board, so the flag keeps the event from being registered again.
  // HideUI clears it together with the registration.
  if (!std::exchange(m_IsListening, true)) {
    EventManager::Instance().RegisterEvent(EventName::UpdateCDUI, *this, [this] { UpdateCDUI(); });
  }
}

void RankSeasonBarItem::HideUI() {
  if (std::exchange(m_IsListening, false)) EventManager::Instance().RemoveEvent(EventName::UpdateCDUI, *this);
  CommonUIBase::HideUI();
}

void RankSeasonBarItem::UpdateCDUI() {
  // Ticks are skipped while the switch is out of sight. ShowUI therefore activates the node before
  // it calls this.
  if (GetNode().IsActiveInHierarchy())
    m_CDText->SetPlainText(RankManager::Instance().GetRemainTime(m_RankType));
}

void RankTopThreeItem::OnStart() {
  m_BoxBtn->AddListener([this] {
    // A card without a user ignores taps, since HideUI clears m_UserData.
    if (m_ClickBoxAction && m_UserData) m_ClickBoxAction(m_UserData, m_PreviewRect->WorldPosition());
  });
}

void RankTopThreeItem::HideUI() {
  m_UserData = nullptr;
  CommonUIBase::HideUI();
}

void RankTopThreeItem::ShowUI(std::shared_ptr<RankUserData> userData) {
  m_UserData = std::move(userData);
  if (!m_UserData) return HideUI();
  GetNode().SetActive(true);
  const RankUserData& row = *m_UserData;
  // Keeps the sprite index within the three pictures: rank 2 uses index 1, and a rank outside 1 to
  // 3 takes the nearest end.
  const int place = std::clamp(row.NowRank, 1, 3);
  m_AvatarImage->SetSprite(AssetManager::Instance().GetAvatarSprite(row.User->AvatarID));
  m_NameText->SetPlainText(row.User->Name);
  m_BoxImage->SetSprite(m_BoxSprites[place - 1]);
  m_BGImage->SetSprite(m_BGSprites[place - 1]);
  m_RankImage->SetSprite(m_RankSprites[place - 1]);

  // Exactly one of the three score displays is on, depending on the board's type.
  m_DoctoralHatObj->SetActive(row.Mode == RankType::DoctoralHat);
  m_BattleObj->SetActive(row.Mode == RankType::Battle);
  m_ScoreText->GetNode().SetActive(row.Mode != RankType::DoctoralHat && row.Mode != RankType::Battle);
  if (row.Mode == RankType::DoctoralHat) {
    m_DoctoralHatScoreText->SetPlainText(std::to_string(row.Score));
  } else if (row.Mode == RankType::Battle) {
    // On the battle board the score is the player's level, so it picks the badge and is also the
    // number shown beside it.
    const int badgeID = BadgeConfig::GetLevelConfig(row.Score).ID;
    m_BadgeUI->Show(row.Score, badgeID, kPodiumBadgePos, kPodiumBadgeScale, false, true);
    m_LevelText->SetPlainText(Translate("k_level_short", row.Score));
    const Node& badge = m_BadgeUI->GetNode();
    // The badge's position and width are in its holder's units, so the holder's scale turns its
    // right edge into the units of the level text. With a badge 100 wide and a holder scale of
    // 0.5, the edge is (-94 + 50) * 0.5 = -22. A level text 40 wide is then centred at -22 + 6 +
    // 20 = 4.
    const float badgeRight = (kPodiumBadgePos.x + badge.Width() / 2) * badge.Parent()->Scale().x;
    Node& level = m_LevelText->GetNode();
    level.SetAnchoredPosition({badgeRight + kPodiumLevelGap + level.Width() / 2, 0});
  } else {
    m_ScoreText->SetPlainText(std::to_string(row.Score));
  }

  const PodiumLayout& layout = row.NowRank == 1 ? kWinnerLayout : kRunnerUpLayout;
  m_Rect->SetSize(layout.size);
  m_AvatarContent->SetScale(layout.avatarScale);
  // All-time boards give no reward, so the box is hidden and the name and score take other
  // heights. The winner's name, for example, sits at -42 instead of -72.
  m_BoxContent->SetActive(!row.IsTotal);
  if (row.IsTotal) {
    ExtensionMethod::SetAnchoredY(m_NameText->GetNode(), layout.totalNameY);
    ExtensionMethod::SetAnchoredY(*m_ScoreParent, layout.totalScoreY);
  } else {
    ExtensionMethod::SetAnchoredY(*m_BoxContent, layout.boxY);
    ExtensionMethod::SetAnchoredY(m_NameText->GetNode(), layout.nameY);
    ExtensionMethod::SetAnchoredY(*m_ScoreParent, layout.scoreY);
  }
}

void RankPanel::OnCreate() {
  SetUpdating(true);
  m_BackBtn->AddListener([this] { CloseSelf(); });
  m_TipBtn->AddListener([this] { UIManager::Instance().ShowUI(Panel::RankTip, {m_RankType}); });
}

void RankPanel::OnStart() {
  EventManager& events = EventManager::Instance();
  events.RegisterEvent(EventName::RankRewardClose, *this,
                       [this](const EventInfo& info) { OnRewardClose(&info); });
  // A season that ends without a reward for the user is replaced at once; the board on screen follows, so
  // that its podium and its rows come from the same season.
  events.RegisterEvent(EventName::RankSeasonEnd, *this, [this](const EventInfo& info) {
    const auto type = info.Value.As<RankType>();
    RankManager& ranks = RankManager::Instance();
    const auto& held = type == RankType::Battle ? ranks.BattleNewSeason() : ranks.CommonNewSeason();
    // Redraws only if the ended season's board is the one selected and no new season is being held
    // back. An empty m_RankBarDic means that Init hasn't run, so there is nothing to redraw yet.
    if (type == m_RankType && !held && !m_RankBarDic.empty()) UpdateRankUI();
  });
}

void RankPanel::OnShow(const BoxedList& param) {
  m_RankType = param.Get<RankType>(0).value_or(RankType::DoctoralHat);
  // Until OnShowOver sets this again, GetRankReward queues rewards instead of opening a popup over
  // a screen that is still appearing. Entries left from an earlier showing are dropped.
  m_IsShowOver = false;
  m_RewardCacheDic.clear();
  Init();
  for (RankBarItem* bar : m_RankBarDic | std::views::values) bar->ShowUI(false);
  UpdateNowMode(true);
}

void RankPanel::OnShowOver() {
  m_IsShowOver = true;
  // Null means that no reward was closed: no season moves on, and only the first queued reward is
  // shown.
  OnRewardClose(nullptr);
}

void RankPanel::OnUpdate(float) {
  if (Input::Get().WasPressedThisFrame()) m_PreviewUI->OnTouchBegan();
}

double RankPanel::IdleSeconds() const { return std::numeric_limits<double>::infinity(); }

void RankPanel::Init() {
  // The tabs and callbacks are built once and kept for later showings; a second pass would add the
  // tabs again.
  if (!m_RankBarDic.empty()) return;
  const Vec2 strip = m_ModeContent->Size();
  const float width = strip.x / static_cast<float>(RankTypeList.size());
  m_SelectedRect->SetSize({width, strip.y});
  for (size_t i = 0; i < RankTypeList.size(); ++i) {
    RankBarItem& bar = m_RankBarTemplate(*m_RankBarParent);
    bar.GetNode().SetSize({width, strip.y});
    // Positions count from the strip's centre. A strip 600 wide with two tabs gives each 300, at x
    // = -150 and 150.
    ExtensionMethod::SetAnchoredX(bar.GetNode(), (width - strip.x) / 2 + static_cast<float>(i) * width);
    bar.Init(RankTypeList[i], [this](RankType type) { OnClickBar(type); });
    bar.ShowUI(false);
    m_RankBarDic[RankTypeList[i]] = &bar;
  }
  m_BarList[0]->Init(false, [this](bool isSeason) { OnClickSeasonBar(isSeason); });
  m_BarList[1]->Init(true, [this](bool isSeason) { OnClickSeasonBar(isSeason); });

  const auto onClickBox = [this](const std::shared_ptr<RankUserData>& row, Vec2 pos) {
    OnClickBox(row, pos);
  };
  for (RankTopThreeItem* card : m_TopThreeItems) {
    card->m_ClickBoxAction = onClickBox;
    card->HideUI();
  }
  m_RankUserScroll->Init(
      [onClickBox](Node& cell) {
        RankUserItem& row = *cell.Get<RankUserItem>();
        row.m_ClickBoxAction = onClickBox;
        row.HideUI();
      },
      [this](Node& cell, int, int index) {
        // The board is read from the members each time a row is filled, so a change of board needs
        // no new Init. Index 0 is rank 4, the first after the podium.
        cell.Get<RankUserItem>()->ShowUI(
            RankManager::Instance().GetUserData(m_RankType, m_IsSeason, index + kFirstListRank), false);
      });
  m_RankMasterItem->m_ClickBoxAction = onClickBox;
  m_RankMasterItem->m_ToMasterAction = [this] { OnClickToMasterBtn(); };
  m_PreviewUI->HideUI();
}

void RankPanel::UpdateNowMode(bool selected) {
  // Works on the tab of the current m_RankType, which must be one of RankTypeList, as Init makes
  // tabs for those alone.
  RankBarItem* bar = m_RankBarDic[m_RankType];
  bar->ShowUI(selected);
  if (!selected) return;
  ExtensionMethod::SetAnchoredX(*m_SelectedRect, bar->GetNode().AnchoredPosition().x);
  ShowRankUI();
}

void RankPanel::ShowRankUI() {
  // Each newly selected board opens on its season, whatever view the last one had.
  m_IsSeason = true;
  if (m_RankType == RankType::Battle) {
    // The battle board has no all-time view, so its switch is hidden and OnClickSeasonBar ignores
    // taps there.
    m_BarList[0]->HideUI();
  } else {
    m_BarList[0]->ShowUI(m_RankType, false);
  }
  m_BarList[1]->ShowUI(m_RankType, true);
  UpdateRankUI();
}

void RankPanel::UpdateRankUI() {
  RankManager& ranks = RankManager::Instance();
  // An open reward preview belongs to the rows about to be replaced.
  m_PreviewUI->HideUI();
  for (int k = 0; k < 3; ++k) m_TopThreeItems[k]->ShowUI(ranks.GetUserData(m_RankType, m_IsSeason, k + 1));
  m_RankUserScroll->ShowList(kListRows, -1);
  const auto master = ranks.GetMasterData(m_RankType, m_IsSeason);
  m_RankMasterItem->ShowUI(master);
  const int nowRank = master ? master->NowRank : RankUserData::kNone;
  // The list covers ranks 4 to 100: rank 4 becomes row 0 and rank 100 row 96. On the podium, at
  // rank 101 or without data the index is -1, and the list isn't scrolled to the user.
  const bool isListed = nowRank >= kFirstListRank && nowRank < kFirstListRank + kListRows;
  m_UserRankIndex = isListed ? nowRank - kFirstListRank : -1;
  if (m_UserRankIndex != -1) OnClickToMasterBtn();
}

void RankPanel::SelectBoard(RankType rankType) {
  // The old tab has to be deselected before m_RankType changes, because UpdateNowMode finds the
  // tab through it.
  UpdateNowMode(false);
  m_RankType = rankType;
  UpdateNowMode(true);
}

void RankPanel::OnClickBar(RankType rankType) {
  if (rankType == m_RankType) return;
  AudioManager::Instance().PlayClickSound();
  // A locked battle board only shows the toast, and the current board stays selected.
  if (rankType == RankType::Battle && !PlayerModule::IsBattleUnlocked())
    return ShowLockToast(GameConst::UnlockBattleCompleteNum);
  SelectBoard(rankType);
}

void RankPanel::OnClickSeasonBar(bool isSeason) {
  if (m_RankType == RankType::Battle) return;
  // m_IsSeason still names the old view here, so this switches off the old button. The same
  // expression finds the new one after the assignment.
  m_BarList[m_IsSeason ? 1 : 0]->ShowUI(m_RankType, false);
  m_IsSeason = isSeason;
  m_BarList[m_IsSeason ? 1 : 0]->ShowUI(m_RankType, true);
  UpdateRankUI();
}

void RankPanel::OnClickToMasterBtn() {
  if (m_UserRankIndex != -1) m_RankUserScroll->ShowCenterCell(m_UserRankIndex);
}

void RankPanel::OnClickBox(const std::shared_ptr<RankUserData>& row, Vec2 worldPos) {
  m_PreviewUI->OnClickBox(row, worldPos);
}

void RankPanel::GetRankReward(RankType rankType, int rank) {
  if (m_IsShowOver && !UIManager::Instance().HasUIShow(Panel::RankReward))
    return ShowRankReward(rankType, rank);
  // The first rank queued for a board stays: a second call for the same board before its reward is
  // shown changes nothing.
  m_RewardCacheDic.TryAdd(rankType, rank);
}

void RankPanel::UpdateNewSeason(RankType rankType, bool hasCache) {
  // The call to RankManager must come first in this condition. It moves the season on even if
  // another board is on screen or more rewards are waiting; those cases only skip the redraw and
  // the intro.
  if (!RankManager::Instance().UpdateNewSeason(rankType) || rankType != m_RankType || hasCache) return;
  ShowRankUI();
  UIManager::Instance().ShowUI(rankType == RankType::Battle ? Dialog::UnlockBattle : Dialog::BrainStart);
}

void RankPanel::OnRewardClose(const EventInfo* info) {
  // Counted before the season moves on, so that UpdateNewSeason knows whether another reward
  // follows at once and leaves out the intro.
  const size_t queued = m_RewardCacheDic.size();
  if (info) {
    if (const auto type = info->Value.As<RankType>()) UpdateNewSeason(*type, queued > 0);
  }
  if (queued == 0) return;
  // The entry is copied, not referenced, because it is erased before its values are used.
  const auto [rankType, rank] = *m_RewardCacheDic.begin();
  m_RewardCacheDic.Erase(rankType);
  ShowRankReward(rankType, rank);
}

void RankPanel::ShowRankReward(RankType rankType, int rank) {
  // The board has to be switched first, so that the user's row, whose box position is passed to
  // the popup, belongs to the rewarded board.
  if (rankType != m_RankType) SelectBoard(rankType);
  UIManager::Instance().ShowUI(Panel::RankReward, {rankType, rank, m_RankMasterItem->GetBoxPos()});
}

}  // namespace sumweave
