#pragma once

#include <string_view>

// The keys of the event bus: first those without a value, then the others with what they carry.
namespace sumweave::EventName {

inline constexpr std::string_view UI_EVENT_EXIST_SHOW_DIALOG = "UI_EVENT_EXIST_SHOW_DIALOG";
inline constexpr std::string_view UI_EVENT_CLOSE_ALL_DIALOG = "UI_EVENT_CLOSE_ALL_DIALOG";
inline constexpr std::string_view UI_EVENT_CLOSE_DIALOG = "UI_EVENT_CLOSE_DIALOG";
inline constexpr std::string_view DialogList = "DialogList";
// A page or an opaque card has come into place, or begins to leave, so what it hides changes
// (UIManager::Hides).
inline constexpr std::string_view CoverChanged = "CoverChanged";
inline constexpr std::string_view OnRewardPanelClose = "OnRewardPanelClose";
inline constexpr std::string_view SCENE_CHANGED = "SCENE_CHANGED";
inline constexpr std::string_view LoginRetry = "LoginRetry";
inline constexpr std::string_view UpdateLanguage = "UpdateLanguage";
inline constexpr std::string_view TimeReady = "TimeReady";
inline constexpr std::string_view UpdateCDUI = "UpdateCDUI";
inline constexpr std::string_view UpdateSeasonData = "UpdateSeasonData";
inline constexpr std::string_view UpdateRedPoint_DailyTask = "UpdateRedPoint_DailyTask";
inline constexpr std::string_view OnDayTaskDoneOver = "OnDayTaskDoneOver";
inline constexpr std::string_view UpdateDailyTaskData = "UpdateDailyTaskData";
inline constexpr std::string_view RankRewardTrigger = "RankRewardTrigger";
inline constexpr std::string_view IAP_EVENT_SUBSCRIPTION = "IAP_EVENT_SUBSCRIPTION";
inline constexpr std::string_view IAP_EVENT_UPDATE_NO_ADS_STATE = "IAP_EVENT_UPDATE_NO_ADS_STATE";
inline constexpr std::string_view IAP_EVENT_BEGINNER_OFFER_SALE = "IAP_EVENT_BEGINNER_OFFER_SALE";
inline constexpr std::string_view IAP_EVENT_DAILY_OFFER_SALE = "IAP_EVENT_DAILY_OFFER_SALE";
inline constexpr std::string_view IAP_EVENT_WEEKEND_OFFER_SALE = "IAP_EVENT_WEEKEND_OFFER_SALE";
inline constexpr std::string_view IAP_EVENT_ENDLESS_PURCHASE_SUCCESS = "IAP_EVENT_ENDLESS_PURCHASE_SUCCESS";
inline constexpr std::string_view BackToHome = "BackToHome";
inline constexpr std::string_view GameRestart = "GameRestart";
inline constexpr std::string_view GameNewStart = "GameNewStart";

// int: whole seconds since the clock started
inline constexpr std::string_view TriggerOneSecond = "TriggerOneSecond";
// HomeBarType
inline constexpr std::string_view DOHomeFlipPage = "DOHomeFlipPage";
// RankType
inline constexpr std::string_view RankRewardClose = "RankRewardClose";
// RankType
inline constexpr std::string_view RankSeasonEnd = "RankSeasonEnd";
// text: the mode key
inline constexpr std::string_view UpdateRedPoint_NewMode = "UpdateRedPoint_NewMode";
// ProductData
inline constexpr std::string_view IAP_EVENT_PURCHASE_SUCCESS = "IAP_EVENT_PURCHASE_SUCCESS";
// text: the product id
inline constexpr std::string_view IAP_EVENT_RESULT = "IAP_EVENT_RESULT";
// int
inline constexpr std::string_view UpdateDiviSignIndex = "UpdateDiviSignIndex";
// bool
inline constexpr std::string_view UpdateTimerState = "UpdateTimerState";
// int: the avatar id
inline constexpr std::string_view ChangeAvatar = "ChangeAvatar";
// text
inline constexpr std::string_view ChangeName = "ChangeName";
// list: both sides, then both avatars' world positions
inline constexpr std::string_view PlayBattleEnterAni = "PlayBattleEnterAni";
// no value: the player has confirmed leaving the battle
inline constexpr std::string_view BattleExitConfirm = "BattleExitConfirm";
// CurrencyType
inline constexpr std::string_view UpdateCurrencyNum = "UpdateCurrencyNum";
// list: CurrencyType, amount, world position
inline constexpr std::string_view PlayAddCurrencyAni = "PlayAddCurrencyAni";
// PropType
inline constexpr std::string_view UpdatePropNum = "UpdatePropNum";
// list: PropType, amount, world position
inline constexpr std::string_view PlayAddPropAni = "PlayAddPropAni";
// HeartType
inline constexpr std::string_view UpdateHeartNum = "UpdateHeartNum";
// list: HeartType, amount, world position
inline constexpr std::string_view PlayAddHeartAni = "PlayAddHeartAni";

}  // namespace sumweave::EventName
