/*
 * Draws the rows of a ranking board and the bubble that previews a chest's reward. ShowRow fills
 * what the rows share from one RankUserData, and each kind of row then adds its own place text and
 * animation. A null row hides the item and leaves m_UserData null, which the callers test before
 * they go on. The animations are kept in members so that they can be killed before a row is reused
 * or hidden. The bubble pairs the start of a touch with the tap that follows it, so OnTouchBegan
 * must run before OnClickBox.
 */
#include "screens/rank/rank_user_item.h"

#include <cmath>

#include <fmt/format.h>

#include "common/event_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/battle/badge_config.h"
#include "game/economy/reward_center.h"
#include "game/frame/asset_manager.h"
#include "game/frame/audio_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/rank/rank_user_data.h"
#include "screens/battle/badge_ui.h"
#include "screens/kit/layout.h"

namespace sumweave {
namespace {

// Also the length of the medal and top chest sprite arrays, which are indexed by place - 1.
constexpr int kMedals = 3;
constexpr int kLastShownRank = 100;
constexpr float kBadgeScale = 0.2f;

// The squash after the landing.
constexpr float kSquashScale = 0.9f;
constexpr float kReboundScale = 0.95f;
// The row first grows unevenly, then evens out to kFlightScale, and after the landing goes 0.9,
// 0.95, 1.
constexpr Vec2 kFlightStretch{1.2f, 1.25f};
constexpr float kFlightScale = 1.25f;

constexpr float kPulseScale = 0.9f;
constexpr float kPulseParticleTime = 0.5f;

}  // namespace

// The position is read at the moment of the tap, so the bubble opens where the row is then, even
// if it has moved since it was filled.
void RankRowBase::OnStart() {
  m_BoxBtn->AddListener([this] {
    if (m_ClickBoxAction && m_UserData) m_ClickBoxAction(m_UserData, m_PreviewRect->WorldPosition());
  });
}

// Dropping the row first turns later chest taps and score updates into no-ops.
void RankRowBase::HideUI() {
  m_UserData = nullptr;
  CommonUIBase::HideUI();
}

// Takes a share in the row, so its data lives at least as long as it is shown here. HideUI is
// virtual: for the user's pinned row, a null also stops the reward pulse.
void RankRowBase::ShowRow(std::shared_ptr<RankUserData> userData, bool isHatUp) {
  m_UserData = std::move(userData);
  if (!m_UserData) return HideUI();
  GetNode().SetActive(true);
  const RankUserData& row = *m_UserData;
  m_AvatarImage->SetSprite(AssetManager::Instance().GetAvatarSprite(row.User->AvatarID));
  m_NameText->SetPlainText(row.User->Name);
  m_MasterImage->SetActive(row.User->IsMaster);

  const bool hasBox = row.HasBox();
  m_BoxObj->SetActive(hasBox);
  Kit::LimitWidth(*m_WhoRow, hasBox ? m_WhoRoom.x : m_WhoRoom.y);
  if (hasBox) {
    const bool isTop = row.NowRank <= kMedals;
    m_CommonBoxObj->SetActive(!isTop);
    m_TopBoxImage->GetNode().SetActive(isTop);
    // Place 1 takes sprite 0 and place 3 takes sprite 2, so a row with a chest must have a place
    // of 1 or more.
    if (isTop) m_TopBoxImage->SetSprite(m_TopBoxSprites[row.NowRank - 1]);
  }
  UpdateScoreUI(isHatUp);
}

// On the battle board the score serves as the level, for the badge as well as the text, and
// isHatUp has no effect.
void RankRowBase::UpdateScoreUI(bool isHatUp) {
  if (!m_UserData) return;
  const RankUserData& row = *m_UserData;
  m_DoctoralHatObj->SetActive(row.Mode == RankType::DoctoralHat);
  m_BadgeObj->SetActive(row.Mode == RankType::Battle);
  if (row.Mode == RankType::Battle) {
    m_BadgeUI->Show(row.Score, BadgeConfig::GetLevelConfig(row.Score).ID, {}, kBadgeScale, false, true);
    m_ScoreText->SetPlainText(Translate("k_level_short", row.Score));
  } else {
    UpdateHatScore(isHatUp ? row.OldScore() : row.Score);
  }
}

void RankRowBase::UpdateHatScore(int score) { m_ScoreText->SetPlainText(std::to_string(score)); }

Vec2 RankRowBase::GetBoxPos() const { return m_BoxBtn->GetNode().WorldPosition(); }

// A place of 0 or below gets the text, not a medal, which also keeps the sprite index in range.
void RankRowBase::ShowRankText(int rank, const std::string& text) {
  const bool isMedal = rank >= 1 && rank <= kMedals;
  m_RankImage->GetNode().SetActive(isMedal);
  m_RankText->GetNode().SetActive(!isMedal);
  if (isMedal) {
    m_RankImage->SetSprite(m_RankSprites[rank - 1]);
  } else {
    m_RankText->SetPlainText(text);
  }
}

// The old rise is stopped first, since its count would go on writing places over the new row, and
// the scale is reset because a rise cut short can leave the content swollen.
void RankUserItem::ShowUI(std::shared_ptr<RankUserData> userData, bool isHatUp) {
  StopUpAni();
  m_Content->SetScale(1);
  ShowRow(std::move(userData), isHatUp);
  if (!m_UserData) return;
  const bool isMaster = m_UserData->User->IsMaster;
  m_BGImage->SetSprite(m_BGSprites[isMaster ? 1 : 0]);
  ShowRankUI(m_UserData->NowRank);
}

// Place 100 reads "100" and place 101 reads "100+". The medals still take over for places 1 to 3.
void RankUserItem::ShowRankUI(int rank) {
  ShowRankText(rank, rank > kLastShownRank ? fmt::format("{}+", kLastShownRank) : std::to_string(rank));
}

// With waits of 0.1, moves of 0.2 and a descent of 0.1, the stretch lasts until 0.3, the even
// scale until 0.5, and the landing sound plays at 0.6. The count of places runs beside this on a
// sequence of its own.
void RankUserItem::PlayUpAni(float waitTime, float moveTime, float downTime) {
  Node& content = *m_Content;
  m_UpAni.Restart(*this)
      .Append(TweenScale(content, kFlightStretch, waitTime + moveTime))
      .Append(TweenScale(content, kFlightScale, moveTime))
      .AppendInterval(downTime)
      .AppendCallback([] { AudioManager::Instance().PlayAudioEffect("rank_putdown"); })
      .Append(TweenScale(content, kSquashScale, Frames(7)))
      .Append(TweenScale(content, kReboundScale, Frames(6)))
      .Append(TweenScale(content, 1, Frames(5)));
  PlayRankUpAni(waitTime, waitTime + 2 * moveTime);
}

void RankUserItem::PlayRankUpAni(float waitTime, float duration) {
  if (!m_UserData) return;
  const auto from = static_cast<float>(m_UserData->LastRank);
  const auto to = static_cast<float>(m_UserData->NowRank);
  // Starting from the old place keeps the count silent until the number first changes.
  m_UpSoundRank = m_UserData->LastRank;
  m_CanUpSound = true;
  const auto count = [this](float value) {
    // Rounds to the nearest place: 49.6 still shows 50, and 49.4 shows 49.
    const int rank = static_cast<int>(std::lround(value));
    ShowRankUI(rank);
    PlayUpSound(rank);
  };
  m_RankAni.Restart(*this).AppendInterval(waitTime).Append(
      TweenValue(*this, from, to, duration, count).SetEase(Ease::Linear));
}

// A place reached during the gap is skipped without being remembered, so the next update after the
// gap can still sound. If 49 sounds and 48 comes 0.03 later, 48 stays silent unless it is still
// showing once 0.06 has passed.
void RankUserItem::PlayUpSound(int rank) {
  if (rank == m_UpSoundRank || !m_CanUpSound) return;
  m_UpSoundRank = rank;
  m_CanUpSound = false;
  AudioManager::Instance().PlayAudioEffect("rank_up");
  m_SoundGap.Restart(*this).AppendInterval(kUpSoundInterval).AppendCallback([this] { m_CanUpSound = true; });
}

void RankUserItem::StopUpAni() {
  m_UpAni.Kill();
  m_RankAni.Kill();
  m_SoundGap.Kill();
}

// The base call binds the chest button; without it the chest on this row would not react.
void RankMasterItem::OnStart() {
  RankRowBase::OnStart();
  m_ToMasterBtn->AddListener([this] {
    if (m_ToMasterAction) m_ToMasterAction();
  });
  EventManager::Instance().RegisterEvent(EventName::RankRewardTrigger, *this, [this] { PlayRewardAni(); });
}

void RankMasterItem::ShowUI(std::shared_ptr<RankUserData> userData) {
  ShowRow(std::move(userData), false);
  if (m_UserData) ShowRankText(m_UserData->NowRank, m_UserData->GetRankString());
}

void RankMasterItem::HideUI() {
  StopRewardAni();
  RankRowBase::HideUI();
}

// Rewards may land faster than a pulse lasts, so each one starts again from full scale with the
// particles off.
void RankMasterItem::PlayRewardAni() {
  StopRewardAni();
  AudioManager::Instance().PlayAudioEffect("get_hint");
  m_RewardParticleObj->SetActive(true);
  Node& content = *m_UserContent;
  m_RewardAni.Restart(*this)
      .Append(TweenScale(content, kPulseScale, Frames(3)).SetEase(Ease::InOutSine))
      .Append(TweenScale(content, 1, Frames(4)).SetEase(Ease::InOutSine))
      .InsertCallback(kPulseParticleTime, [this] { m_RewardParticleObj->SetActive(false); });
}

// Resets the scale and particles by hand, because a pulse cut short would not reach the steps that
// restore them.
void RankMasterItem::StopRewardAni() {
  m_RewardAni.Kill();
  m_UserContent->SetScale(1);
  m_RewardParticleObj->SetActive(false);
}

// Opens at a world point and grows from nothing. A place without a reward hides the bubble
// instead, so callers must check whether it is active afterwards.
void RankRewardPreviewUI::ShowUI(RankType rankType, int rank, Vec2 worldPos) {
  m_ShowAni.Kill();
  const auto rows = RewardCenter::GetRankReward(rankType, rank);
  if (rows.empty()) return HideUI();
  Node& node = GetNode();
  node.SetActive(true);
  node.SetWorldPosition(worldPos).SetScale(0);
  // Read after the node is placed, since the lean depends on where it ended up. An x of 400 gives
  // 1 and shifts the content by -50, -400 gives -1 and shifts it by 50, and 200 gives 0 and leaves
  // it centred.
  const float lean = std::trunc(node.AnchoredPosition().x / kLeanStep);
  m_Content->SetAnchoredPosition({lean > 0 ? -kLean : lean < 0 ? kLean : 0, kContentY});
  m_HintObj->SetActive(false);
  m_CoinObj->SetActive(false);
  // Reward types other than coins and hints are passed over. If a type comes twice, the last
  // amount is what shows.
  for (const RewardData& row : rows) {
    const bool isCoin = row.Type == RewardType::Coin;
    if (!isCoin && row.Type != RewardType::Hint) continue;
    (isCoin ? m_CoinObj : m_HintObj)->SetActive(true);
    (isCoin ? m_CoinNumText : m_HintNumText)->SetPlainText(fmt::format("x{}", row.Num));
  }
  m_ShowAni = TweenScale(node, 1, 0.3f).SetEase(Ease::OutBack);
}

void RankRewardPreviewUI::HideUI() {
  m_ShowAni.Kill();
  m_PreviewRewardUser = nullptr;
  CommonUIBase::HideUI();
}

// The owner must be saved before HideUI, which clears it.
void RankRewardPreviewUI::OnTouchBegan() {
  m_LastPreviewUser = m_PreviewRewardUser;
  HideUI();
}

// Rows are compared by pointer, not by content. If A's bubble is open, a touch saves A and closes
// it, and the tap on A then matches and opens nothing. The next touch finds no open bubble and
// saves null, so a further tap on A opens it again.
void RankRewardPreviewUI::OnClickBox(const std::shared_ptr<RankUserData>& row, Vec2 worldPos) {
  if (!row || row == m_LastPreviewUser) return HideUI();
  ShowUI(row->Mode, row->NowRank, worldPos);
  // Set after ShowUI, which may have hidden the bubble and cleared the owner for want of a reward.
  if (GetNode().IsActiveSelf()) m_PreviewRewardUser = row;
}

}  // namespace sumweave
