/*
 * Keeps a ticket number in step with the wallet through events that it hears only while enabled.
 * An update event for its own type makes the label count to the new number. A fly-in event first
 * sends out ticket images and starts that same count shortly before the last one lands. The
 * running count is held in one tween, which is killed before the label gets another number, so
 * that two counts never write to it at once.
 */
#include "screens/offers/heart_num_btn.h"

#include "common/extension_method.h"
#include "common/extension_method_motix.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/consumable_manager.h"
#include "game/frame/asset_manager.h"
#include "game/frame/audio_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/ui_manager.h"
#include "puzzle/game_const.h"
#include "screens/offers/counter_util.h"

namespace sumweave {
namespace {

constexpr Vec2 kNumPosBesidePlus{-5, 0};
constexpr Vec2 kNumPosAlone{18, 0};

constexpr int kMaxFlyTickets = 8;
constexpr float kTicketInterval = 0.1f;
constexpr float kTicketBurstReach = 160;
constexpr float kMoveTime = 0.3f;
constexpr float kFlyTime = 0.6f;

}  // namespace

void HeartNumBtn::OnStart() {
  // The dialog reads these as the type and as a sign that a counter opened it. There is no third
  // entry, so it has no done action and answers a gain with flying tickets.
  m_Btn->AddListener([this] { UIManager::Instance().ShowUI(Dialog::VideoHeart, {m_Type, true}); });
  m_HeartImage->SetSprite(AssetManager::Instance().GetHeartSprite(m_Type, 1)).SetNativeSize();
}

void HeartNumBtn::OnEnable() {
  EventManager& events = EventManager::Instance();
  events.RegisterEvent(EventName::UpdateHeartNum, *this, &HeartNumBtn::UpdateNum);
  events.RegisterEvent(EventName::PlayAddHeartAni, *this, &HeartNumBtn::PlayAddAni);
  events.RegisterEvent(EventName::UpdateCDUI, *this, &HeartNumBtn::UpdateCDUI);
  // Events sent while the counter was disabled were missed, so both displays are read afresh.
  UpdateUI();
  UpdateCDUI();
}

void HeartNumBtn::OnDisable() {
  // Has to name the same events that OnEnable registers.
  for (auto event : {EventName::UpdateHeartNum, EventName::PlayAddHeartAni, EventName::UpdateCDUI}) {
    EventManager::Instance().RemoveEvent(event, *this);
  }
}

int HeartNumBtn::GetShowNum() const {
  return std::min(ConsumableManager::Instance().GetHeartNum(m_Type), CounterUtil::kMaxShowNum);
}

void HeartNumBtn::UpdateUI() {
  m_BGImage->SetSprite(m_BGSprites[m_IsBlackBG ? 0 : 1]);
  SetClickEnable(m_HasClick);
  m_NumAni.Kill();
  ExtensionMethod::ShowNum(*m_NumText, GetShowNum(), false);
}

void HeartNumBtn::SetClickEnable(bool isEnable) {
  m_HasClick = isEnable;
  m_AddObj->SetActive(isEnable);
  m_NumText->GetNode().SetAnchoredPosition(isEnable ? kNumPosBesidePlus : kNumPosAlone);
  m_Btn->SetEnable(isEnable, true);
}

void HeartNumBtn::UpdateCDUI() {
  // A counter without a countdown takes 0 here, which hides the tag.
  const int seconds = m_ShowCD ? ConsumableManager::Instance().GetHeartCDRemain(m_Type) : 0;
  m_CDObj->SetActive(seconds > 0);
  if (seconds > 0) m_CDText->SetText(GameConst::ToTimeStr(seconds, false));
}

void HeartNumBtn::UpdateNum(const EventInfo& info) {
  if (info.Value.As<HeartType>() == m_Type) PlayNumAni();
}

void HeartNumBtn::PlayNumAni() {
  m_NumAni.Kill();
  m_NumAni = CounterUtil::CountTo(*m_NumText, GetShowNum(), CounterUtil::kNumTime);
}

void HeartNumBtn::PlayAddAni(const EventInfo& info) {
  const auto flyIn = CounterUtil::ReadFlyIn(info, m_Type, kMaxFlyTickets);
  if (!m_HasAddAni || !flyIn) return;
  Sequence sequence(*this);
  for (int i = 0; i < flyIn->count; ++i) {
    // The origin is captured by value, since flyIn is gone by the time the callbacks run.
    sequence.AppendCallback([this, origin = flyIn->origin] { PlayFlyAni(origin); })
        .AppendInterval(kTicketInterval);
  }
  // With 8 tickets the loop takes 0.8 s and this wait 0.5 s, so the count starts at 1.3 s. The
  // last ticket leaves at 0.7 s and lands at 1.6 s, after 0.3 s of burst and 0.6 s of flight. The
  // sound comes at 0.3 s, when the first ticket turns towards the counter.
  sequence.AppendInterval(kFlyTime - kTicketInterval)
      .AppendCallback([this] { PlayNumAni(); })
      .InsertCallback(kMoveTime, [] { AudioManager::Instance().PlayAudioEffect("coin_fly"); });
}

void HeartNumBtn::PlayFlyAni(Vec2 startPos) {
  Node& ticket = m_FlyParent->AddChild("FlyTicket").SetWorldPosition(startPos);
  ticket.Add<Image>(m_HeartImage->GetSprite()).SetNativeSize();
  const Vec2 burst = CounterUtil::Scatter(ticket.AnchoredPosition(), kTicketBurstReach);
  // The goal is the origin of m_FlyParent. A burst to {90, 60} gives the control points {90, 20}
  // and {30, 0}, so the ticket sets off vertically and comes in sideways.
  Tween flight = ExtensionMethodMotix::DOAnchorBezierPath(ticket, burst, {burst.x, burst.y / 3},
                                                          {burst.x / 3, 0}, {}, kFlyTime);
  Sequence(ticket)
      .Append(TweenAnchoredPosition(ticket, burst, kMoveTime))
      .Append(flight.SetEase(Ease::InCubic))
      .OnComplete([&ticket] { ticket.Destroy(); });
}

}  // namespace sumweave
