/*
 * Keeps the counts of coins, hints and tickets in memory and in player prefs, and credits tickets
 * as time passes. Gains and spends both go through AddAndSave, which stores the new count before
 * the event goes out, so listeners read the final number. Buying a pack is a spend followed by a
 * gain. UpdateHeartCD runs at start, on the one-second event and after tickets are spent or gained
 * by other means than recovery; through Recover it starts, advances or ends each countdown.
 */
#include "game/economy/consumable_manager.h"

#include <algorithm>

#include "common/enum_util.h"
#include "common/event_manager.h"
#include "common/player_prefs_util.h"
#include "common/saturating.h"
#include "game/economy/reward_config.h"
#include "game/economy/source_code.h"
#include "game/frame/time_center.h"
#include "game/levels/level_manager.h"
#include "game/publishing/analytic_tools.h"

namespace sumweave {
namespace {

namespace Const {
constexpr char CurrencyData[] = "CurrencyData";
constexpr char PropData[] = "PropData";
constexpr char HeartData[] = "HeartData";
constexpr char HeartCDData[] = "HeartCDData1";
}  // namespace Const

constexpr int kFirstCoins = 10;
constexpr int kFirstHints = 3;
constexpr int kFirstTickets = 10;

template <class Type>
InsertionMap<Type, int> LoadCounts(std::string_view key, const InsertionMap<Type, int>& firstRun) {
  // The first-run counts are granted when the key is absent, so a player who has spent everything
  // is not topped up at the next start.
  if (!PlayerPrefsUtil::Exists(key)) PlayerPrefsUtil::SetDic(key, firstRun);
  auto counts = PlayerPrefsUtil::GetDic<Type>(key);
  // Negative stored counts become 0, which lets UseProp and UseHeart test for exactly 0.
  for (auto& [type, count] : counts) count = std::max(count, 0);
  return counts;
}

template <class Type>
void AddAndSave(std::string_view key, InsertionMap<Type, int>& counts, Type type, int num) {
  int& count = counts[type];
  // Spending passes a negative number; those callers have checked the balance, so the count stays
  // at 0 or above. A gain past the range of int stops at the limit instead of wrapping.
  count = SaturatingAdd(count, num);
  PlayerPrefsUtil::SetDic(key, counts);
}

// Analytics counts the items of each kind from 1.
int GetItemId(auto type) { return static_cast<int>(type) + 1; }

}  // namespace

void ConsumableManager::OnInit() {
  m_CurrencyDic = LoadCounts<CurrencyType>(Const::CurrencyData, {{CurrencyType::Coin, kFirstCoins}});
  m_PropDic = LoadCounts<PropType>(Const::PropData, {{PropType::Hint, kFirstHints}});
  m_HeartDic = LoadCounts<HeartType>(Const::HeartData, {{HeartType::Ticket, kFirstTickets}});
  m_HeartCDDic = PlayerPrefsUtil::GetTimeDic<HeartType>(Const::HeartCDData);
  // Needs the counts and due times loaded above; it credits what fell due while the app was
  // closed.
  UpdateHeartCD();
  EventManager::Instance().RegisterEvent(EventName::TriggerOneSecond, *this,
                                         &ConsumableManager::UpdateHeartCD);
}

int ConsumableManager::GetHeartCDRemain(HeartType heartType) const {
  const DateTime* due = m_HeartCDDic.Find(heartType);
  // Rounding up shows 0.2 seconds as 1, and an overdue time gives 0 rather than a negative number.
  return due ? std::max(CeilToInt((*due - TimeCenter::Instance().GetNowTime()).TotalSeconds()), 0) : 0;
}

void ConsumableManager::GainCurrency(CurrencyType type, int num, int from, bool isUpdate) {
  if (num <= 0) return;
  AddAndSave(Const::CurrencyData, m_CurrencyDic, type, num);
  if (isUpdate) EventManager::Instance().TriggerEvent(EventName::UpdateCurrencyNum, type);
  LevelManager::Instance().GetCoin(num, from);
}

void ConsumableManager::GainProp(PropType type, int num, int from, bool isUpdate) {
  if (num <= 0) return;
  AddAndSave(Const::PropData, m_PropDic, type, num);
  if (isUpdate) EventManager::Instance().TriggerEvent(EventName::UpdatePropNum, type);
  LevelManager::Instance().GetItem(GetItemId(type), num, from);
}

void ConsumableManager::GainHeart(HeartType type, int num, int from, bool isUpdate, bool isRecover) {
  if (num <= 0) return;
  AddAndSave(Const::HeartData, m_HeartDic, type, num);
  // Recover calls this method itself, so its gains skip the update, which would otherwise re-enter
  // it. Other gains may reach the limit, and then the countdown has to end.
  if (!isRecover) UpdateHeartCD();
  if (isUpdate) EventManager::Instance().TriggerEvent(EventName::UpdateHeartNum, type);
  AnalyticTools::TicketGet(GetItemId(type), num, from);
}

bool ConsumableManager::UseCurrency(CurrencyType type, int num, int from) {
  if (num <= 0 || GetCurrencyNum(type) < num) return false;
  AddAndSave(Const::CurrencyData, m_CurrencyDic, type, -num);
  EventManager::Instance().TriggerEvent(EventName::UpdateCurrencyNum, type);
  LevelManager::Instance().UseCoin(num, from);
  return true;
}

bool ConsumableManager::UseProp(PropType type) {
  if (GetPropNum(type) == 0) return false;
  AddAndSave(Const::PropData, m_PropDic, type, -1);
  EventManager::Instance().TriggerEvent(EventName::UpdatePropNum, type);
  return true;
}

bool ConsumableManager::UseHeart(HeartType type, int enterType) {
  if (GetHeartNum(type) == 0) return false;
  AddAndSave(Const::HeartData, m_HeartDic, type, -1);
  // Dropping below the limit starts a countdown: with a limit of 5, going from 5 to 4 does, from 7
  // to 6 does not.
  UpdateHeartCD();
  EventManager::Instance().TriggerEvent(EventName::UpdateHeartNum, type);
  AnalyticTools::TicketUse(GetItemId(type), enterType);
  return true;
}

bool ConsumableManager::IsEnough(PropType propType) const {
  return CanAfford(PropConfig::GetConfig(propType));
}

bool ConsumableManager::IsEnough(HeartType heartType) const {
  return CanAfford(HeartConfig::GetConfig(heartType));
}

bool ConsumableManager::CanAfford(const IFromBuy* offer) const {
  return offer && GetCurrencyNum(offer->BuyCurrency) >= offer->BuyPrice;
}

bool ConsumableManager::UseCurrency(PropType propType) {
  const PropConfig* offer = PropConfig::GetConfig(propType);
  if (!offer || !UseCurrency(offer->BuyCurrency, offer->BuyPrice, CoinSpend::kHint)) return false;
  GainProp(propType, offer->BuyNum, HintFrom::kBought, false);
  return true;
}

bool ConsumableManager::UseCurrency(HeartType heartType, int from) {
  const HeartConfig* offer = HeartConfig::GetConfig(heartType);
  if (!offer || !UseCurrency(offer->BuyCurrency, offer->BuyPrice, CoinSpend::kTickets)) return false;
  GainHeart(heartType, offer->BuyNum, from, false);
  return true;
}

void ConsumableManager::UpdateHeartCD() {
  const DateTime now = TimeCenter::Instance().GetNowTime();
  bool hasChanged = false;
  // Unlike ||, the |= still processes the remaining types after one has changed. Saving on a
  // change alone avoids a write every second.
  for (const HeartType type : EnumMembers<HeartType>()) hasChanged |= Recover(type, now);
  if (hasChanged) PlayerPrefsUtil::SetTimeDic(Const::HeartCDData, m_HeartCDDic);
}

bool ConsumableManager::Recover(HeartType type, DateTime now) {
  const IFromRecover& rule = *HeartConfig::GetConfig(type);
  const int missing = rule.RecoverMaxNum - GetHeartNum(type);
  if (missing <= 0) return m_HeartCDDic.Erase(type);
  // A type without a countdown waits one full period from now.
  if (m_HeartCDDic.TryAdd(type, now.AddSeconds(rule.RecoverSeconds))) return true;

  // The due time moves on in whole periods, so the rhythm holds however late this runs.
  DateTime& due = m_HeartCDDic[type];
  int earned = 0;
  // With periods of 600 seconds, due at 12:00 and now 12:25, three tickets are earned and the next
  // is due at 12:30. The bound by `missing` stops the credit at the limit after a long absence.
  for (; earned < missing && due <= now; ++earned) due = due.AddSeconds(rule.RecoverSeconds);
  // If just those three were missing, the countdown ends here; `due` refers to the erased entry
  // and must not be used afterwards.
  if (earned == missing) m_HeartCDDic.Erase(type);
  GainHeart(type, earned, TicketFrom::kRecover, true, true);
  return earned > 0;
}

}  // namespace sumweave
