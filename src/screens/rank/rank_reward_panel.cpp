/*
 * Runs the reward screen as a chain of timed sequences, each starting the next. OnShow stores the
 * parameters and puts the nodes into their hidden starting state, OnShowOver brings the chest in,
 * and the chest's opening starts PlayShowAni, which ends by letting the user tap. Claiming goes
 * straight to PlayCloseAni, while a watched video goes there through OnVideoSuccess, which raises
 * the numbers first. The stages share m_Ani, so starting one ends the stage before; the claim
 * button's delay runs in m_ShowClaimAni, which can be stopped alone.
 */
#include "screens/rank/rank_reward_panel.h"

#include <fmt/format.h>

#include "common/event_manager.h"
#include "common/extension_method_motix.h"
#include "engine/ui/label.h"
#include "game/economy/reward_center.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/publishing/placement.h"
#include "screens/offers/reward_panel.h"
#include "screens/play/rewards/box_ani.h"

namespace sumweave {
namespace {

constexpr int kTopBoxes = 3;
constexpr float kFadeTime = Frames(7);

// The chest's arrival.
constexpr float kArrivalDelay = 0.2f;
constexpr float kArrivalTime = 0.4f;

// The reveal, from the moment the lid opens.
constexpr float kTitleTime = Frames(22);
constexpr float kParticleTime = Frames(25);
constexpr float kVideoTime = Frames(32);
constexpr float kReadyTime = Frames(44);
constexpr float kClaimDelay = 1;

// When the chest that opened starts to fade, and the open one beneath it shows.
constexpr float kOpenChestShownAt = Frames(12);

constexpr float kDoubleScale = 1.2f;
constexpr float kDoubleTime = 0.4f;

// The fly-off.
constexpr float kCoinFlyDelay = 0.2f;
constexpr float kFadeOutAt = Frames(28);
constexpr float kFadeOutTime = 0.2f;
// Has to come after the coin's flight, which starts kCoinFlyDelay late and lasts kFlyTime, or the
// panel would close before that reward has raised its event.
constexpr float kCloseAt = Frames(76);
constexpr float kFlyTime = Frames(28);
// Growing and shrinking fill the flight exactly: 9 + 19 = 28 frames, as in kFlyTime.
constexpr float kFlyGrowTime = Frames(9);
constexpr float kFlyShrinkTime = Frames(19);

// Ranks 1 to 3 keep their own chest; 0, negative ranks and 4 onwards share chest 0.
int BoxIndexOf(int rank) { return rank >= 1 && rank <= kTopBoxes ? rank : 0; }

}  // namespace

void RankRewardPanel::OnCreate() {
  // Read once, while the template's layout still holds: a showing moves both rewards into the
  // chest, and a flight leaves them under m_FlyContent.
  m_HintSlot = m_HintRect->AnchoredPosition();
  m_CoinSlot = m_CoinRect->AnchoredPosition();
  m_VideoBtn->AddListener([this] { OnClickVideoBtn(); });
  m_ClaimBtn->AddListener([this] { OnClickCliamBtn(); });
}

void RankRewardPanel::OnShow(const BoxedList& param) {
  m_RankType = param.Get<RankType>(0).value_or(RankType::DoctoralHat);
  // Without a rank the value is 0, which hides the place and picks chest 0.
  m_Rank = param.Get<int>(1).value_or(0);
  const Vec2 startPos = param.Get<Vec2>(2).value_or(kDefaultStartPos);
  m_Placement = m_RankType == RankType::DoctoralHat ? Placement::Rewarded::HatRankReward
                                                    : Placement::Rewarded::BattleRankReward;
  const auto rows = RewardCenter::GetRankReward(m_RankType, m_Rank);
  m_RewardList.assign(rows.begin(), rows.end());
  m_VideoRatio = RewardCenter::GetVideoRatio(m_Placement);
  m_HasVideo = false;
  // A sequence left from an earlier showing must not run its callbacks on the state set below.
  m_ShowClaimAni.Kill();
  m_Ani.Kill();

  m_TitleText->SetPlainText(LanguageController::Instance().GetRankTitle(m_RankType));
  ResetPopIn(TitleNode());
  m_BoxAni->ShowUIAtWorld(BoxIndexOf(m_Rank), false, startPos, Scale);
  m_BoxAni->GetNode().SetScale(0);
  if (m_OpenBoxAni) m_OpenBoxAni->HideUI();
  ShowPlace();

  ShowNums();
  m_VideoText->SetPlainText(fmt::format("×{}", m_VideoRatio));
  m_BtnContentObj->SetActive(true);

  m_DialogBackground->GetCanvasGroup().SetAlpha(0);
  m_RewardCG->SetAlpha(0);
  // A flight ends under m_FlyContent, so the rewards return to m_RewardCG before they are placed
  // at the chest, scaled to nothing.
  for (Node* item : {m_HintRect, m_CoinRect}) {
    item->SetParent(*m_RewardCG).SetWorldPosition(m_BoxContent->WorldPosition()).SetScale(0);
  }
  ResetPopIn(*m_VideoContent);
  ResetPopIn(*m_ClaimContent);
  // Held apart from the panel's own switch, since the claim button becomes tappable later than the
  // rest.
  m_ClaimContent->SetInteractable(false);
  for (Node* particles : m_PropParticleObjs) particles->SetActive(false);
  GetNode().SetInteractable(false);
}

Node& RankRewardPanel::TitleNode() const { return m_TitleRibbon ? *m_TitleRibbon : m_TitleText->GetNode(); }

void RankRewardPanel::ShowPlace() {
  if (!m_PlaceObj) return;
  // Alpha goes back to 1 because PlayCloseAni fades this node out.
  m_PlaceObj->SetActive(m_Rank >= 1).SetAlpha(1);
  // With three sprites, rank 3 shows m_PlaceSprites[2] and rank 4 shows the number 4.
  const bool hasMedal = m_Rank >= 1 && m_Rank <= static_cast<int>(m_PlaceSprites.size());
  m_PlaceMedal->GetNode().SetActive(hasMedal);
  m_PlaceText->GetNode().Parent()->SetActive(!hasMedal);
  if (hasMedal) {
    m_PlaceMedal->SetSprite(m_PlaceSprites[m_Rank - 1]);
  } else {
    m_PlaceText->SetPlainText(std::to_string(m_Rank));
  }
}

// A type without a row counts as 0. A row of 50 with a ratio of 2 gives 50 at first and 100 once
// m_HasVideo is set.
int RankRewardPanel::GetNowNum(RewardType type) const {
  const auto row = std::ranges::find(m_RewardList, type, &RewardData::Type);
  if (row == m_RewardList.end()) return 0;
  return m_HasVideo ? row->Num * m_VideoRatio : row->Num;
}

void RankRewardPanel::ShowNums() {
  m_CoinNumText->SetPlainText(fmt::format("+{}", GetNowNum(RewardType::Coin)));
  m_HintNumText->SetPlainText(fmt::format("+{}", GetNowNum(RewardType::Hint)));
}

void RankRewardPanel::OnShowOver() {
  GetNode().SetInteractable(false);
  Node& chest = m_BoxAni->GetNode();
  m_Ani.Restart(*this)
      .AppendInterval(kArrivalDelay)
      .Append(TweenAlpha(m_DialogBackground->GetCanvasGroup(), 1, kArrivalTime))
      .Join(m_BoxAni->PlayMoveAni(kArrivalTime))
      .Join(TweenScale(chest, Scale, kArrivalTime))
      .AppendCallback([this] { m_BoxAni->PlayOpenAni(true, Guard([this] { PlayShowAni(); })); });
}

// Each reward jumps out of the chest to its place, overshooting in size on the way.
void RankRewardPanel::PlayShowAni() {
  Sequence& reveal = m_Ani.Restart(*this);
  for (auto [item, slot] : {std::pair{m_HintRect, m_HintSlot}, std::pair{m_CoinRect, m_CoinSlot}}) {
    item->SetParent(*m_RewardCG, Keep::WorldPlacement);
    InsertRewardLeap(reveal, *item, slot);
  }
  Node& title = TitleNode();
  reveal.Insert(0, TweenAlpha(*m_RewardCG, 1, kFadeTime))
      .InsertCallback(kOpenChestShownAt,
                      [this] {
                        if (!m_OpenBoxAni) return;
                        m_OpenBoxAni->ShowUI(BoxIndexOf(m_Rank), true, {}, Scale);
                        m_OpenBoxAni->GetNode().SetAlpha(1);
                      })
      .Insert(kTitleTime, PopIn(title))
      .InsertCallback(kParticleTime,
                      [this] {
                        for (Node* particles : m_PropParticleObjs) particles->SetActive(true);
                      })
      .Insert(kVideoTime, PopIn(*m_VideoContent))
      .InsertCallback(kReadyTime, [this] {
        // A close begun in the meantime must not get its taps back.
        GetNode().SetInteractable(!IsClosing());
        ShowClaimBtn(kClaimDelay);
      });
}

void RankRewardPanel::ShowClaimBtn(float delay) {
  m_ShowClaimAni.Restart(*this).AppendInterval(delay).Append(PopIn(*m_ClaimContent)).AppendCallback([this] {
    m_ClaimContent->SetInteractable(true);
  });
}

void RankRewardPanel::OnClickVideoBtn() {
  // The rewards passed back are ignored: the numbers come from m_RewardList and m_VideoRatio.
  RewardCenter::ShowRewardedAd(m_Placement, m_RankType, m_Rank,
                               Guard([this](const std::vector<RewardData>&) { OnVideoSuccess(); }), true);
}

void RankRewardPanel::OnVideoSuccess() {
  // Set before ShowNums runs below, which reads it through GetNowNum; the numbers change at the
  // top of their swell.
  m_HasVideo = true;
  GetNode().SetInteractable(false);
  m_ShowClaimAni.Kill();
  m_BtnContentObj->SetActive(false);
  Node& coins = m_CoinNumText->GetNode();
  Node& hints = m_HintNumText->GetNode();
  m_Ani.Restart(*this)
      .Append(TweenScale(coins, kDoubleScale, kDoubleTime))
      .Join(TweenScale(hints, kDoubleScale, kDoubleTime))
      .AppendCallback([this] { ShowNums(); })
      .Append(TweenScale(coins, 1, kDoubleTime))
      .Join(TweenScale(hints, 1, kDoubleTime))
      .AppendCallback([this] { PlayCloseAni(); });
}

void RankRewardPanel::OnClickCliamBtn() {
  m_BtnContentObj->SetActive(false);
  PlayCloseAni();
}

void RankRewardPanel::PlayCloseAni() {
  GetNode().SetInteractable(false);
  m_Ani.Restart(*this)
      .InsertCallback(0, [this] { PlayFlyAni(*m_HintRect); })
      .InsertCallback(kCoinFlyDelay, [this] { PlayFlyAni(*m_CoinRect); })
      .Insert(kFadeOutAt, TweenAlpha(m_DialogBackground->GetCanvasGroup(), 0, kFadeOutTime))
      .Insert(kFadeOutAt, TweenAlpha(TitleNode(), 0, kFadeOutTime))
      .InsertCallback(kCloseAt, [this] { CloseSelf(); });
  // Either may be null, as the template need not set them.
  for (Node* stays : {m_PlaceObj, m_OpenBoxAni ? &m_OpenBoxAni->GetNode() : nullptr}) {
    if (stays) m_Ani.Insert(kFadeOutAt, TweenAlpha(*stays, 0, kFadeOutTime));
  }
}

// Along a curve that swings out to the right, to where the rewards are counted.
void RankRewardPanel::PlayFlyAni(Node& item) {
  // Under m_FlyContent the target is the anchored origin, hence the empty end point. Both bends
  // lie 100 to the right of halfway: from (-400, -800) they are (-100, -640) and (-100, -480).
  item.SetParent(*m_FlyContent, Keep::WorldPlacement);
  const Vec2 p = item.AnchoredPosition();
  const Vec2 first{p.x / 2 + 100, 0.8f * p.y};
  const Vec2 second{p.x / 2 + 100, 0.6f * p.y};
  // The sequence belongs to the item and not to m_Ani, so the two flights can overlap while the
  // closing goes on beside them.
  Sequence(item)
      .Append(ExtensionMethodMotix::DOAnchorBezierPath(item, p, first, second, {}, kFlyTime)
                  .SetEase(Ease::InSine))
      .Insert(0, TweenScale(item, kDoubleScale, kFlyGrowTime).SetEase(Ease::InOutSine))
      .Insert(kFlyGrowTime, TweenScale(item, 0, kFlyShrinkTime).SetEase(Ease::InSine))
      .AppendCallback([] { EventManager::Instance().TriggerEvent(EventName::RankRewardTrigger); });
}

void RankRewardPanel::OnClose(Sequence*) { RewardCenter::ClearRewardedHandler(); }

void RankRewardPanel::OnCloseOver() {
  EventManager::Instance().TriggerEvent(EventName::RankRewardClose, m_RankType);
}

}  // namespace sumweave
