#pragma once

#include "common/date_time.h"
#include "common/insertion_map.h"
#include "common/singleton.h"
#include "game/economy/consumable_type.h"

namespace sumweave {

struct IFromBuy;

// The wallet: coins, hints, and tickets, which regenerate on the clock even while the app is closed. Every
// change is saved at once. `from` is one of the codes in source_code.h.
class ConsumableManager : public MonoSingleton<ConsumableManager> {
 public:
  int GetCurrencyNum(CurrencyType type) const { return m_CurrencyDic.GetOr(type, 0); }
  int GetPropNum(PropType type) const { return m_PropDic.GetOr(type, 0); }
  int GetHeartNum(HeartType type) const { return m_HeartDic.GetOr(type, 0); }
  // The seconds until the next ticket, rounded up; 0 while none is on its way.
  int GetHeartCDRemain(HeartType heartType) const;

  // A gain raises its wallet event only with `isUpdate`; callers that play a fly-in leave it to that.
  void GainCurrency(CurrencyType type, int num, int from, bool isUpdate);
  void GainProp(PropType type, int num, int from, bool isUpdate);
  // May lift the count above the point at which regeneration stops.
  void GainHeart(HeartType type, int num, int from, bool isUpdate, bool isRecover = false);

  // Each changes nothing and gives false when there is too little.
  bool UseCurrency(CurrencyType type, int num, int from);
  bool UseProp(PropType type);
  bool UseHeart(HeartType type, int enterType);

  // Whether one pack can be bought.
  bool IsEnough(PropType propType) const;
  bool IsEnough(HeartType heartType) const;
  // Each buys one pack, if the coins suffice, and raises no event for what was bought.
  bool UseCurrency(PropType propType);
  bool UseCurrency(HeartType heartType, int from);

  // Credits the tickets that are due by now.
  void UpdateHeartCD();

 private:
  void OnInit() override;
  bool CanAfford(const IFromBuy* offer) const;
  // Tells whether the due time changed.
  bool Recover(HeartType type, DateTime now);

  InsertionMap<CurrencyType, int> m_CurrencyDic;
  InsertionMap<PropType, int> m_PropDic;
  InsertionMap<HeartType, int> m_HeartDic;
  // When the next ticket is due, for the types that are regenerating.
  InsertionMap<HeartType, DateTime> m_HeartCDDic;
};

}  // namespace sumweave
