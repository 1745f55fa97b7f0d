/*
 * Supplies the remote defaults and turns the fetched values into live settings. `Init` and the
 * hub's events all lead to `UpdateData`, which reads the values again and passes them to the
 * interstitial policy, the rate schedule and the two difficulty configurations. The getters keep
 * no copy, so a caller gets whatever is in force at the time of the call.
 */
#include "game/publishing/remote_manager.h"

#include <array>

#include "common/split_util.h"
#include "game/publishing/analytic_tools.h"
#include "game/publishing/inter_config.h"
#include "nuvolo/rate/rate_manager.h"
#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/sdk/nuvolo_settings.h"
#include "puzzle/difficulty/dda_check_config.h"
#include "puzzle/difficulty/dda_limit_config.h"

namespace sumweave::RemoteManager {
namespace {

namespace Key = RemoteConfigKey;
namespace Default = RemoteDefaultValue;
namespace Remote = Nuvolo::FirebaseRemoteConfig;

// The game's choice among the interstitial strategies.
constexpr int kInterstitialLogic = 3;

// The service deals in longs, so a value outside the range of int does not survive the cast.
int GetIntValue(std::string_view key, int defaultValue) {
  return static_cast<int>(Remote::GetLongValue(key, defaultValue));
}

}  // namespace

void Init() {
  Remote::Initialization();
  // Applied at once, so that `InterConfig` is filled by the time `GameManager` sets up the ads.
  UpdateData();
}

void DefaultRemoteConfigEvent(Nuvolo::RemoteDefaults& paramDict) {
  // Appends to whatever the list already holds. The getters below pass the same constants as their
  // fallback, so a default is changed in `RemoteDefaultValue` alone.
  paramDict.insert(paramDict.end(),
                   {
                       {Key::Interstitial, Default::Interstitial},
                       {Key::BannerStart, Default::BannerStart},
                       {Key::Rate, Default::Rate},
                       {Key::RankContinue, Default::RankContinue},
                       {Remote::banner_logic_config, true},
                       {Remote::interstitial_logic_config, kInterstitialLogic},
                       {Remote::top_ads_config, Nuvolo::NuvoloSettings::Instance().TopAdsConfig()},
                       {Key::TapWrong, Default::TapWrong},
                       {Key::DDAGroup, Default::DDAGroup},
                       {Key::DDAOldOpen, Default::DDAOldOpen},
                       {Key::DDAOpen, Default::DDAOpen},
                       {Key::DDAInterval, Default::DDAInterval},
                       {Key::DDATimeCheck, Default::DDATimeCheck},
                       {Key::DDALimit, Default::DDALimit},
                   });
}

void OnInited() {
  // The settings come first because the report reads `IsEnable` from the difficulty configuration
  // that `UpdateData` refreshes.
  UpdateData();
  AnalyticTools::SendABTest(TestRankContinueValue(), TestTapWrongValue(),
                            DDACheckConfig::Instance().IsEnable ? 1 : 0);
}

void OnUpdate() { UpdateData(); }

void UpdateData() {
  InitInterConfigs();
  Nuvolo::RateManager::UpdateInterval(TestRateValue());
  DDACheckConfig::Instance().UpdateConfig(TestDDAOpenValue(), TestDDAIntervalValue(),
                                          TestDDATimeCheckValue());
  DDALimitConfig::Instance().UpdateConfig(TestDDALimitValue());
}

// All or nothing: the four numbers are parsed before any is applied. A text such as "2,0,30" or
// "2,0,x,4" leaves the policy in force untouched, and pieces after the fourth are ignored.
void InitInterConfigs() {
  const auto pieces =
      SplitUtil::Split(Remote::GetStringValue(Key::Interstitial, Default::Interstitial), SplitChar::Level2);
  std::array<int, 4> numbers{};
  for (size_t i = 0; i < numbers.size(); ++i) {
    const auto number = i < pieces.size() ? ParseInt(pieces[i]) : std::nullopt;
    if (!number) return;
    numbers[i] = *number;
  }

  // The default "2,0,30,4" means open, counted by games, no wait after the launch, 30 seconds
  // between ads and 4 completed games. A first number of 0 or less closes interstitials; 1 opens
  // them with the threshold in seconds.
  const auto [openType, sessionCD, allCD, threshold] = numbers;
  InterConfig& config = InterConfig::Instance();
  config.IsOpen = openType > 0;
  config.OpenType = openType;
  config.SessionCD = sessionCD;
  config.AllCD = allCD;
  config.Threshold = threshold;
}

std::string TestRateValue() { return Remote::GetStringValue(Key::Rate, Default::Rate); }
std::string TestDDAOpenValue() { return Remote::GetStringValue(Key::DDAOpen, Default::DDAOpen); }
std::string TestDDAIntervalValue() { return Remote::GetStringValue(Key::DDAInterval, Default::DDAInterval); }
std::string TestDDATimeCheckValue() {
  return Remote::GetStringValue(Key::DDATimeCheck, Default::DDATimeCheck);
}
std::string TestDDALimitValue() { return Remote::GetStringValue(Key::DDALimit, Default::DDALimit); }

int TestRankContinueValue() { return GetIntValue(Key::RankContinue, Default::RankContinue); }
int TestTapWrongValue() { return GetIntValue(Key::TapWrong, Default::TapWrong); }
int IsBannerAvailable() { return GetIntValue(Key::BannerStart, Default::BannerStart); }

}  // namespace sumweave::RemoteManager
