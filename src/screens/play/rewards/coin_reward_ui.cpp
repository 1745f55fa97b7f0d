/*
 * Plays the pop-up for a level's reward as one sequence that grows the body, raises and fades it,
 * and hides the node at the end. Show resets the body first, so it can be called again at any
 * time.
 */
#include "screens/play/rewards/coin_reward_ui.h"

#include <fmt/format.h>

#include "common/event_manager.h"
#include "engine/ui/label.h"
#include "game/economy/consumable_type.h"

namespace sumweave {
namespace {

constexpr float kStartScale = 0.2f;
constexpr float kFullScale = 1.5f;
constexpr float kRise = 140;
// Rise and fade both start at frame 30, so the pop-up is gone one second after frame 59.
constexpr float kLeaveTime = CoinRewardUI::AddTime + Frames(29);

}  // namespace

void CoinRewardUI::Show(int coinNum, int hatNum) {
  GetNode().SetActive(true);
  m_CoinNumText->SetText(fmt::format("+{}", coinNum));
  m_HatContent->SetActive(hatNum > 0);
  m_HatNumText->SetText(fmt::format("+{}", hatNum));

  Node& body = m_Content->SetAnchoredPosition({}).SetScale(kStartScale).SetAlpha(0);
  // The icon's position is read when this runs, by when the body has begun to rise.
  const auto sendCoins = [this, coinNum] {
    EventManager::Instance().TriggerEvent(EventName::PlayAddCurrencyAni,
                                          {CurrencyType::Coin, coinNum, m_CoinContent->WorldPosition()});
  };
  m_Ani.Restart(*this)
      .Insert(Frames(13), TweenScale(body, kFullScale, Frames(15)))
      .Insert(Frames(13), TweenAlpha(body, 1, Frames(12)))
      .Insert(Frames(30), TweenAlpha(body, 0, kLeaveTime))
      .Insert(Frames(30), TweenAnchoredY(body, kRise, kLeaveTime))
      .InsertCallback(Frames(35), sendCoins)
      .OnComplete([this] { Hide(); });
}

void CoinRewardUI::Hide() {
  // Hiding before frame 35 also cancels the sending of the coins.
  m_Ani.Kill();
  GetNode().SetActive(false);
}

}  // namespace sumweave
