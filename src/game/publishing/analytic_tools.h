#pragma once

#include <string>

namespace sumweave {

class DailyRecord;
class History;
class LevelRecord;
struct DayTaskData;
namespace Nuvolo {
class EventParams;
}

// Everything the game reports to analytics. The forms that take a game in progress and its record begin with
// that level's parameters. `from` is always the code of a source.
namespace AnalyticTools {

// Adds the win ratios, the wallet and the difficulty levels, which every event carries.
void AddPublicParams(Nuvolo::EventParams& paramDict);

void Loading(int stepId, const std::string& stepName);
void Guide(int guideId, const std::string& guideName, bool isSkip);
void SendABTest(int rankContinueValue, int tapWrongValue, int ddaGroupValue);

// Sends only once for each install.
void FirstGameStart(int modeType);
void GameStart(const History& history, const LevelRecord& levelRecord);
// `result` 0 is a win; the first win of each main mode is also reported by itself.
void GameEnd(const History& history, const LevelRecord& levelRecord, int result);
void GameHold(const History& history, const LevelRecord& levelRecord);
void GameProceed(const History& history, const LevelRecord& levelRecord);
void LevelComplete();
void ReviveUse(const History& history, const DailyRecord& dailyRecord, bool isVideo);
void PKRetry();
void OperateWay(int completeNum, int tapNum, int dragNum);

void CoinGet(int num, int from);
void CoinGet(const History& history, const LevelRecord& levelRecord, int num, int from);
void CoinUse(int num, int from);
void CoinUse(const History& history, const LevelRecord& levelRecord, int num, int from);
void ItemGet(int itemId, int num, int from);
void ItemGet(const History& history, const LevelRecord& levelRecord, int itemId, int num, int from);
void ItemUse(const History& history, const LevelRecord& levelRecord, int itemId);
void TicketGet(int ticketId, int num, int from);
void TicketUse(int ticketId, int enterType);

// `type` is 0 when the settings open and 1 when they close.
void ClickSet(int type, int enterWay);
void DivisionStyleSet(int oldId, int newId);
// `switchId` 0 to 3: music, sound, vibration, timer.
void SwitchState(int switchId, bool isOn);
void ClickHowToPlay();
void ShowCollection(bool isShow);
void TapDailyChallenge();
void TapBattle();

void DayTaskOverdue(const DayTaskData& taskData);
void DayTaskComplete(const DayTaskData& taskData);
void RankEnd(int rankType, int rank);
void RankTapToContinue();

void ShowRate();
// 0 stars when the dialog was closed without a rating.
void RateConfirm(int starNum);

// `adsMode` is 0 for an interstitial and 1 for a rewarded video.
void ShowAds(int mode, int adsMode);
void ShowAds(const History& history, const LevelRecord& levelRecord, int adsMode);
void ShopIn();
void NoAdsOpen(int from);
void PurchaseSuccess(const std::string& productId, const std::string& scene);
void PurchaseSuccess(const History& history, const LevelRecord& levelRecord, const std::string& productId,
                     const std::string& scene);

}  // namespace AnalyticTools
}  // namespace sumweave
