#pragma once

// The preference keys of the install and launch status.
namespace sumweave::Nuvolo::StatusConst {

inline constexpr char AppFirstOpenDeprecated[] = "AppFirstOpen";
inline constexpr char AppFirstOpen[] = "NuvoloAppFirstOpen";
inline constexpr char AppFirstInstallVersionDeprecated[] = "AppFirstInstallVersion";
inline constexpr char AppFirstInstallVersion[] = "NuvoloAppFirstInstallVersion";
inline constexpr char AppOpenCount[] = "AppOpenCount";
inline constexpr char ActiveDaySign[] = "NuvoloActiveDaySign";
inline constexpr char ActiveDays[] = "NuvoloActiveDays";
inline constexpr char ConsecutiveActiveDays[] = "NuvoloConsecutiveActiveDays";
inline constexpr char Interstitials[] = "NuvoloInterstitials";
inline constexpr char RewardedVideos[] = "NuvoloRewardedVideos";
inline constexpr char Levels[] = "NuvoloLevels";

// Not a key: the version of the publisher layer.
inline constexpr char SDKVersion[] = "2.1.8";

}  // namespace sumweave::Nuvolo::StatusConst
