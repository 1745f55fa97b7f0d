/*
 * Works out which day of the install this launch falls on, and lets that day, the games completed
 * and the askings so far decide whether the no-ads dialog opens by itself. An asking either marks
 * the day in the prefs and passes the callback on to the dialog, or runs the callback straight
 * away. The day's mark outlives a relaunch, while the count of askings does not.
 */
#include "game/publishing/sale_manager.h"

#include <fmt/format.h>

#include "common/player_prefs_util.h"
#include "game/economy/player_module.h"
#include "game/frame/time_center.h"
#include "game/frame/ui_manager.h"

namespace sumweave {
namespace {

constexpr char kFirstEnterTimeKey[] = "FirstEnterTime";
constexpr int kLastOfferDay = 7;
constexpr int kGamesBeforeFirstOffer = 12;
constexpr int kAskingsBeforeLaterOffer = 3;
// Tells analytics that the dialog opened by itself.
constexpr int kFromSale = 1;

std::string PoppedKey(int day) { return fmt::format("IsDayPopNoAdsSale_{}", day); }

}  // namespace

void SaleManager::OnInit() {
  const DateTime now = TimeCenter::Instance().GetNowTime(true);
  if (!PlayerPrefsUtil::Exists(kFirstEnterTimeKey)) PlayerPrefsUtil::SetDateTime(kFirstEnterTimeKey, now);
  // If DaysBetween gives 2, this is day 3.
  m_InstallDay = DaysBetween(PlayerPrefsUtil::GetDateTime(kFirstEnterTimeKey), now) + 1;
}

void SaleManager::TryPopNoAdSale(const Action& doneAction) {
  if (!TryPopNoAdSale()) return Call(doneAction);
  // Marked before the dialog opens, so the day is used up even if the app closes meanwhile.
  PopNoAdsSale(m_InstallDay);
  UIManager::Instance().ShowUI(Dialog::NoAds, {kFromSale, doneAction});
}

bool SaleManager::TryPopNoAdSale() {
  if (m_InstallDay > kLastOfferDay || IsDayPopNoAdsSale(m_InstallDay)) return false;
  if (m_InstallDay == 1) return PlayerModule::TotalCompleteNum() >= kGamesBeforeFirstOffer;
  // Reached from day 2 on; the third asking of a launch is the first to give true.
  return ++m_DayInterstitialNum >= kAskingsBeforeLaterOffer;
}

bool SaleManager::IsDayPopNoAdsSale(int day) { return PlayerPrefsUtil::GetBool(PoppedKey(day)); }

void SaleManager::PopNoAdsSale(int day) { PlayerPrefsUtil::SetBool(PoppedKey(day), true); }

}  // namespace sumweave
