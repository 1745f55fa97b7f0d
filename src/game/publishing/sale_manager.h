#pragma once

#include "common/singleton.h"

namespace sumweave {

// Decides when the no-ads offer pops up by itself: at most once a day, during the install's first week.
class SaleManager : public MonoSingleton<SaleManager> {
 public:
  // Opens the offer if it is due, and runs `doneAction` when it has closed; otherwise runs it at once.
  void TryPopNoAdSale(const Action& doneAction);

  static bool IsDayPopNoAdsSale(int day);
  static void PopNoAdsSale(int day);

 protected:
  void OnInit() override;

 private:
  // Every asking counts toward the day's offer.
  bool TryPopNoAdSale();

  // 1 on the first day; fixed for the launch.
  int m_InstallDay = 1;
  int m_DayInterstitialNum = 0;
};

}  // namespace sumweave
