/*
 * The count held decides both what the button shows and what a tap does. UpdatePropUI redraws from
 * the manager on enabling, on set-up and on each event for this prop, and it notices gains by
 * comparing with the count it drew last. A tap passes through the owner's check, then the purchase
 * if none is held, then the use.
 */
#include "screens/play/bars/prop_btn.h"

#include "common/event_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/consumable_manager.h"
#include "game/economy/reward_config.h"
#include "game/frame/asset_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/ui_manager.h"

namespace sumweave {
namespace {

constexpr int kPriceIconStyle = 3;
// The last step has to be 1, or the button would stay enlarged.
constexpr float kGainScales[] = {1.2f, 1, 1.2f, 1};
constexpr float kGainStepTime = 0.3f;

}  // namespace

void PropBtn::AddListener(PropType propType, std::function<bool()> canUseFunc, Action useAction) {
  m_PropType = propType;
  m_CanUseFunc = std::move(canUseFunc);
  m_UseAction = std::move(useAction);
  m_Btn->AddListener([this] { OnClickBtn(); });

  const PropConfig& config = *PropConfig::GetConfig(propType);
  m_BuyCurrencyImage->SetSprite(
      AssetManager::Instance().GetCurrencySprite(config.BuyCurrency, kPriceIconStyle));
  m_BuyCurrencyImage->SetNativeSize();
  m_PriceText->SetText(std::to_string(config.BuyPrice));
  UpdatePropUI();
}

void PropBtn::OnEnable() {
  EventManager::Instance().RegisterEvent(EventName::UpdatePropNum, *this, [this](const EventInfo& info) {
    if (info.Value.As<PropType>() == m_PropType) UpdatePropUI();
  });
  // Events are missed while the button is disabled, so the count is read again. As m_LastNum
  // survives, a gain made in the meantime is animated now.
  UpdatePropUI();
}

void PropBtn::OnDisable() { EventManager::Instance().RemoveEvent(EventName::UpdatePropNum, *this); }

void PropBtn::UpdatePropUI() {
  const int num = ConsumableManager::Instance().GetPropNum(m_PropType);
  m_PriceObj->SetActive(num <= 0);
  m_NumObj->SetActive(num > 0);
  m_NumText->SetText(std::to_string(num));
  // The first call finds no last count and compares num with itself, so nothing plays. Later, 2 to
  // 3 plays the animation and 3 to 2 doesn't.
  if (std::exchange(m_LastNum, num).value_or(num) < num) PlayGainAni();
}

void PropBtn::PlayGainAni() {
  // Taps are off for the whole animation, four steps of 0.3 s or 1.2 s in all.
  m_GainAni.Restart(*this).AppendCallback([this] { m_Btn->SetEnable(false, true); });
  for (const float scale : kGainScales) m_GainAni.Append(TweenScale(m_Btn->GetNode(), scale, kGainStepTime));
  m_GainAni.OnComplete([this] { m_Btn->SetEnable(true, true); });
}

void PropBtn::OnClickBtn() {
  // A missing check counts as a refusal.
  if (!m_CanUseFunc || !m_CanUseFunc()) return;
  auto& wallet = ConsumableManager::Instance();
  // Currency is touched only when no prop is held. If the purchase succeeds, control falls through
  // to UseProp below, as if the prop had been there all along.
  if (wallet.GetPropNum(m_PropType) <= 0 && !wallet.UseCurrency(m_PropType)) {
    return UIManager::Instance().ShowUI(Dialog::VideoProp, {m_PropType});
  }
  if (wallet.UseProp(m_PropType)) Call(m_UseAction);
}

}  // namespace sumweave
