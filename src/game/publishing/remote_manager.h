#pragma once

#include <string>

#include "nuvolo/remote/remote_defaults.h"

namespace sumweave {

namespace RemoteConfigKey {
inline constexpr char Interstitial[] = "Interstitial_Config";
inline constexpr char BannerStart[] = "Banner_Start_Config";
inline constexpr char Rate[] = "nuvo_ab_rate";
inline constexpr char RankContinue[] = "nuvo_ab_tap_to_continue";
inline constexpr char TapWrong[] = "nuvo_ab_tap_wrong";
inline constexpr char DDAGroup[] = "nuvo_ab_dda_group";
inline constexpr char DDAOldOpen[] = "nuvo_ab_dda_open";
inline constexpr char DDAOpen[] = "nuvo_ab_dda_new_open";
inline constexpr char DDAInterval[] = "nuvo_ab_dda_interval";
inline constexpr char DDATimeCheck[] = "nuvo_ab_dda_time_check";
inline constexpr char DDALimit[] = "nuvo_ab_dda_limit";
}  // namespace RemoteConfigKey

namespace RemoteDefaultValue {
inline constexpr char Interstitial[] = "2,0,30,4";
inline constexpr int BannerStart = 180;
inline constexpr char Rate[] = "3,0;50,3;50,7";
inline constexpr int RankContinue = 1;
inline constexpr int TapWrong = 1;
inline constexpr int DDAGroup = 0;
inline constexpr char DDAOldOpen[] = "20001,10,10_15_20_25_30;20002,6,10_16_22_28_34";
inline constexpr char DDAOpen[] = "0;20001,20;20002,20";
inline constexpr char DDAInterval[] = "3,5,3,-5,5";
inline constexpr char DDATimeCheck[] = "0.7,1.3";
inline constexpr char DDALimit[] = "20001,-1_1_0,-2_2_0,-3_3_1,-4_4_1;20002,-2_2_0,-2_2_0,-3_3_1,-4_4_1";
}  // namespace RemoteDefaultValue

// The game's side of remote configuration: its keys and defaults, and the settings made from their values.
namespace RemoteManager {

// Starts remote configuration and applies what earlier launches activated.
void Init();
// The game's handlers of the hub's events of the same meaning.
void DefaultRemoteConfigEvent(Nuvolo::RemoteDefaults& paramDict);
void OnInited();
void OnUpdate();

// Applies the interstitial policy, the rate schedule and the difficulty settings now in force.
void UpdateData();
void InitInterConfigs();

std::string TestRateValue();
std::string TestDDAOpenValue();
std::string TestDDAIntervalValue();
std::string TestDDATimeCheckValue();
std::string TestDDALimitValue();

// 1 lets the rank-change panel continue by itself.
int TestRankContinueValue();
// Which variant of the board's answer to a wrong tap is in use.
int TestTapWrongValue();
// Not a flag: the seconds of play after which banners may show.
int IsBannerAvailable();

}  // namespace RemoteManager
}  // namespace sumweave
