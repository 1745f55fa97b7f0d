/*
 * Shows the wallet's amount of one currency and animates its changes. The enabled counters form a
 * stack, and the newest one shows itself and listens to the events, while the one it covers is
 * hidden until it is on top again. A plain change counts the number up or down; a fly-in event
 * also launches coins, and each landing pulses the icon. The button variant adds a tap that opens
 * the video offer.
 */
#include "screens/offers/currency_num_ui.h"

#include <vector>

#include "common/extension_method.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "game/economy/consumable_manager.h"
#include "game/economy/player_module.h"
#include "game/economy/source_code.h"
#include "game/frame/asset_manager.h"
#include "game/frame/audio_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_manager.h"
#include "screens/offers/coin_fly_item.h"
#include "screens/offers/counter_util.h"

namespace sumweave {
namespace {

// The pauses between one coin and the next, each used at most once.
constexpr std::array kCoinIntervals{Frames(5), Frames(3), Frames(2), Frames(0), Frames(5),
                                    Frames(3), Frames(3), Frames(6), Frames(6)};
// Ten coins need nine pauses, as the first starts at once. ReadFlyIn caps the count at this, which
// keeps the pool from running out.
constexpr int kMaxFlyCoins = kCoinIntervals.size() + 1;
constexpr float kAppearSoundTime = 0.3f;
constexpr float kCoinPulseScale = 1.3f;
constexpr float kCoinPulseTime = 0.05f;

// The enabled counters, oldest first.
struct CounterStack : std::vector<Handle<CurrencyNumUI>> {};

// Draws a random value and removes it. The pool must not be empty.
float TakeAny(std::vector<float>& pool) {
  const auto drawn = pool.begin() + DecorRng().Range(0, static_cast<int>(pool.size()));
  const float value = *drawn;
  pool.erase(drawn);
  return value;
}

int CoinOfferSource() {
  const GameScene scene = SceneController::Instance().CurrentScene();
  if (scene == GameScene::Game) return CoinFrom::kGameVideo;
  const bool isHomeTab = scene == GameScene::Home && PlayerModule::Instance().HomeType() == HomeBarType::Home;
  return isHomeTab ? CoinFrom::kHomeVideo : CoinFrom::kCounterVideo;
}

}  // namespace

void CurrencyNumUI::OnStart() {
  m_CurrencyImage->SetSprite(AssetManager::Instance().GetCurrencySprite(m_Type, 1)).SetNativeSize();
}

void CurrencyNumUI::OnEnable() {
  auto& stack = PerLaunch<CounterStack>();
  // The covered counter also drops its events, or both would launch coins for the same gain. Its
  // handle may have outlived it, hence the check.
  if (!stack.empty() && stack.back()) stack.back()->Hide();
  stack.push_back(this);
  Show();
}

void CurrencyNumUI::OnDisable() {
  auto& stack = PerLaunch<CounterStack>();
  // A counter can leave from the middle of the stack, and dead handles go along with it.
  std::erase_if(stack, [this](const auto& counter) { return !counter || counter == this; });
  // Hidden content means that a newer counter covers this one, so nothing has to be uncovered.
  // With A below B, disabling A changes nothing on screen, while disabling B shows A.
  if (!m_Content->IsActiveSelf()) return;
  Hide();
  if (!stack.empty()) stack.back()->Show();
}

void CurrencyNumUI::Show() {
  EventManager& events = EventManager::Instance();
  events.RegisterEvent(EventName::UpdateCurrencyNum, *this, &CurrencyNumUI::UpdateNum);
  events.RegisterEvent(EventName::PlayAddCurrencyAni, *this, &CurrencyNumUI::PlayAddCurrencyAni);
  m_Content->SetActive(true);
  m_CoinParticleObj->SetActive(false);
  // No events arrived while it was hidden, so the number is set at once from the wallet.
  ShowNum();
  UpdateBG(m_IsBlackBG);
}

void CurrencyNumUI::Hide() {
  EventManager::Instance().RemoveEvent(EventName::UpdateCurrencyNum, *this);
  EventManager::Instance().RemoveEvent(EventName::PlayAddCurrencyAni, *this);
  m_Content->SetActive(false);
}

void CurrencyNumUI::SetActive(bool active) { GetNode().SetActive(active); }

void CurrencyNumUI::UpdateBG(bool isBlack) {
  m_IsBlackBG = isBlack;
  m_BGImage->SetSprite(m_BGSprites[isBlack ? 0 : 1]);
}

int CurrencyNumUI::GetShowNum() const {
  return std::min(ConsumableManager::Instance().GetCurrencyNum(m_Type), CounterUtil::kMaxShowNum);
}

void CurrencyNumUI::ShowNum() {
  // A count still running would write over the number set here.
  m_NumAni.Kill();
  ExtensionMethod::ShowNum(*m_NumText, GetShowNum(), false);
}

void CurrencyNumUI::UpdateNum(const EventInfo& info) {
  if (info.Value.As<CurrencyType>() == m_Type) PlayNumAni(CounterUtil::kNumTime);
}

void CurrencyNumUI::PlayNumAni(float time) {
  m_NumAni.Kill();
  // CountTo starts from the text on the label, so a count cut short at 130 goes on from 130 to the
  // new amount.
  m_NumAni = CounterUtil::CountTo(*m_NumText, GetShowNum(), time);
}

void CurrencyNumUI::PlayAddCurrencyAni(const EventInfo& info) {
  const auto flyIn = CounterUtil::ReadFlyIn(info, m_Type, kMaxFlyCoins);
  if (!m_HasAddAni || !flyIn) return;
  m_CoinParticleObj->SetActive(false);

  Sequence sequence(*this);
  std::vector intervals(kCoinIntervals.begin(), kCoinIntervals.end());
  float launchTime = 0;
  for (int i = 0; i < flyIn->count; ++i) {
    if (i > 0) launchTime += TakeAny(intervals);
    // The origin is copied because flyIn is gone by the time the coins start.
    sequence.InsertCallback(launchTime, [this, origin = flyIn->origin] {
      BuildCoinFlyItem(*m_FlyParent).Play(origin, [this] { PingPongIcon(); });
    });
  }
  // The count runs from the first landing until a little after the last.
  const float numTime = CounterUtil::kNumTime + launchTime;
  // The number starts when the first coin is due. If two coins start 5 frames apart, it runs for
  // 0.3 s and 5 frames. A count of zero launches nothing, yet the sound and the number still play.
  sequence.InsertCallback(kAppearSoundTime, [] { AudioManager::Instance().PlayAudioEffect("coin_appear"); })
      .InsertCallback(CoinFlyItem::TotalTime, [this, numTime] { PlayNumAni(numTime); });
}

void CurrencyNumUI::PingPongIcon() {
  AudioManager::Instance().PlayAudioEffect("coin_collect");
  m_CoinParticleObj->SetActive(true);
  // Landings can come closer together than a pulse lasts, so the icon may still be enlarged from
  // the one before.
  Node& icon = m_CurrencyImage->GetNode().SetScale(1);
  m_PingPongAni.Restart(*this)
      .Append(TweenScale(icon, kCoinPulseScale, kCoinPulseTime))
      .Append(TweenScale(icon, 1, kCoinPulseTime));
}

void CurrencyNumBtn::OnStart() {
  // The source is worked out at the tap, since the scene's open tab may have changed since the
  // start.
  m_Btn->AddListener([] { UIManager::Instance().ShowUI(Dialog::VideoCoin, {CoinOfferSource()}); });
  CurrencyNumUI::OnStart();
}

}  // namespace sumweave
