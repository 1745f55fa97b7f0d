/*
 * Turns what happens in the game into named analytics events with parameters. Apart from
 * `FirstGameStart` and `LevelComplete`, which call the Nuvolo manager directly, events go out
 * through `Send`, where enum values become the names that are sent. Events about a game begin with
 * the parameters from `LevelBlock` and add their own after them; coins, items, ads and purchases
 * also have an overload for use without a game. Nothing is kept in memory between calls, and
 * one-time events are remembered in the player prefs.
 */
#include "game/publishing/analytic_tools.h"

#include <algorithm>

#include "common/enum_util.h"
#include "common/player_prefs_util.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_season_data.h"
#include "game/daily/day_task_data.h"
#include "game/economy/consumable_manager.h"
#include "game/economy/player_module.h"
#include "game/levels/level_manager.h"
#include "game/publishing/analytic_names.h"
#include "game/publishing/iap_manager.h"
#include "game/rank/rank_type.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "puzzle/board/history.h"
#include "puzzle/difficulty/dda_manager.h"
#include "puzzle/game_const.h"
#include "puzzle/records/daily_record.h"

namespace sumweave::AnalyticTools {
namespace {

using Nuvolo::EventParams;
using Values = std::initializer_list<std::pair<Param, Nuvolo::ParamValue>>;

// Fills the level id that the manager's `LevelComplete` takes, as that call is not tied to a
// certain level here.
constexpr int kNoLevelId = -1;
// The two values of `revive_way`, chosen in `ReviveUse` by its `isVideo` flag.
constexpr int kReviveByCoins = 1;
constexpr int kReviveByVideo = 2;

// The position in this table is the switch id that `SwitchState` receives, so id 2 is vibration.
// Reordering the rows would report one setting under the name of another; a new switch belongs at
// the end.
constexpr std::pair<EventName, Param> kSwitches[] = {{EventName::setting_music, Param::is_music},
                                                     {EventName::setting_sound, Param::is_sound},
                                                     {EventName::setting_vibration, Param::is_vibration},
                                                     {EventName::setting_timepiece, Param::is_timepiece}};

// One row for each task slot, holding the parameter for the task's index and the one for its
// progress. The number of rows caps how many tasks `SendTasks` reports.
constexpr std::pair<Param, Param> kTaskParams[] = {{Param::task_id_1, Param::task_id_1_progress},
                                                   {Param::task_id_2, Param::task_id_2_progress},
                                                   {Param::task_id_3, Param::task_id_3_progress}};

// The text from `EnumName` is what analytics receives. `ClaimFirstTime` uses the same text as its
// key in the player prefs, so changing it for a one-time event would let that event go out again
// on installs that have already sent it.
std::string NameOf(EventName event) { return std::string(EnumName(event)); }

// 1 relax, 2 expert, 3 daily, 4 battle.
int ModeNumber(int modeType) { return modeType % 10000; }

// `Values` does not own its elements; they live in a temporary array at the call. The list is
// therefore read here at once and must not be stored for later.
void Add(EventParams& params, Values values) {
  for (const auto& [param, value] : values) params.Set(EnumName(param), value);
}

// Builds the parameters that game events have in common. The result is a fresh object for each
// call, so an event can add to it freely. The enter type is the player module's value at the time
// of sending, not something kept in the record.
EventParams LevelBlock(const History& history, const LevelRecord& record) {
  EventParams params;
  Add(params, {{Param::mode_type, ModeNumber(history.ModeType())},
               {Param::levelid, history.Level()},
               {Param::level_type, history.LevelType()},
               {Param::enter_type, PlayerModule::Instance().EnterGameType()},
               {Param::play_times, record.PlayTimes}});
  return params;
}

// `values` follow what `params` holds.
void Send(EventName event, EventParams params, Values values) {
  // `params` is this function's own copy, so adding to it leaves the caller's untouched. Callers
  // that have finished with theirs move it in to spare the copy.
  Add(params, values);
  Nuvolo::AnalyticsManager::SendEvent(NameOf(event), params);
}

void Send(EventName event, Values values = {}) { Send(event, EventParams(), values); }

// True only the first time in the life of the install.
bool ClaimFirstTime(EventName event) {
  // The flag is stored before the caller sends anything, so it marks the attempt and not the
  // delivery: an event lost on the way is not repeated.
  if (PlayerPrefsUtil::GetBool(EnumName(event))) return false;
  PlayerPrefsUtil::SetBool(EnumName(event), true);
  return true;
}

void SendFirstEnd(int modeType) {
  if (!GameConst::IsMainMode(modeType)) return;
  // Every main mode other than relax is counted as expert here, so a further main mode would need
  // its own event and its own branch.
  const EventName event = modeType == GameConst::RelaxModeType ? EventName::game_relax_first_end
                                                               : EventName::game_expert_first_end;
  if (ClaimFirstTime(event)) Send(event);
}

void SendTasks(EventName event, const DayTaskData& taskData) {
  EventParams params;
  // Stops at the shorter of the task list and the table. With two tasks the parameters of slot 3
  // are left out, and with five only the first three are sent.
  for (size_t i = 0; i < std::min(taskData.DataDic.size(), std::size(kTaskParams)); ++i) {
    const DailyTaskData& task = taskData.DataDic[i];
    Add(params, {{kTaskParams[i].first, task.Config->Index}, {kTaskParams[i].second, task.Progress}});
  }
  Send(event, std::move(params), {});
}

void SendPurchase(EventParams levelBlock, const std::string& productId, const std::string& scene) {
  // Must be read before the block is moved into `Send`, since its content cannot be relied on
  // afterwards. `LevelBlock` always sets parameters, so an empty block means a purchase outside a
  // game and gives 0; a filled one gives 1.
  const int isInGame = levelBlock.empty() ? 0 : 1;
  Send(EventName::iap_purchase_success, std::move(levelBlock),
       {{Param::item_id, productId},
        {Param::item_price, IAPManager::Instance().GetDefaultPrice(productId)},
        {Param::is_in_game, isInGame},
        {Param::scene, scene}});
}

// A board other than these two is still reported, as "unknown". The returned views point at string
// literals, so they stay valid after the call.
std::string_view BoardName(int rankType) {
  if (rankType == static_cast<int>(RankType::DoctoralHat)) return "brain";
  return rankType == static_cast<int>(RankType::Battle) ? "battle" : "unknown";
}

}  // namespace

// Adds the player's standing to the caller's parameters: win rates, wallet and difficulty groups.
// The values are read from the managers on each call, so two events can carry different ones. The
// daily type belongs to no main mode, which makes `GetWinRatio` answer with the daily challenge's
// ratio, and the battle ratio comes from `BattleManager`.
void AddPublicParams(EventParams& paramDict) {
  const LevelManager& levels = LevelManager::Instance();
  const ConsumableManager& wallet = ConsumableManager::Instance();
  const DDAManager& difficulty = DDAManager::Instance();
  Add(paramDict, {{Param::easy_win_rate, levels.GetWinRatio(GameConst::EasyLevelType)},
                  {Param::medium_win_rate, levels.GetWinRatio(GameConst::MediumLevelType)},
                  {Param::hard_win_rate, levels.GetWinRatio(GameConst::HardLevelType)},
                  {Param::expert_win_rate, levels.GetWinRatio(GameConst::ExpertLevelType)},
                  {Param::challenge_win_rate, levels.GetWinRatio(GameConst::DailyLevelType)},
                  {Param::PK_win_rate, BattleManager::Instance().GetWinRatio()},
                  {Param::coin, wallet.GetCurrencyNum(CurrencyType::Coin)},
                  {Param::hint, wallet.GetPropNum(PropType::Hint)},
                  {Param::dda_user_group_relax, difficulty.GetAnalyticLevel(GameConst::RelaxModeType)},
                  {Param::dda_user_group_expert, difficulty.GetAnalyticLevel(GameConst::ExpertModeType)}});
}

void Loading(int stepId, const std::string& stepName) {
  Send(EventName::Loading, {{Param::loading_step_id, stepId}, {Param::loading_step_name, stepName}});
}

void Guide(int guideId, const std::string& guideName, bool isSkip) {
  Send(EventName::Guide,
       {{Param::guide_id, guideId}, {Param::guide_name, guideName}, {Param::guide_skip_success, isSkip}});
}

void SendABTest(int rankContinueValue, int tapWrongValue, int ddaGroupValue) {
  Send(EventName::nuvo_ab_test, {{Param::nuvo_ab_tap_to_continue, rankContinueValue},
                                 {Param::nuvo_ab_tap_wrong, tapWrongValue},
                                 {Param::nuvo_ab_dda_group, ddaGroupValue}});
}

void FirstGameStart(int modeType) {
  // One claim covers all modes, so whichever mode is started first uses it up. A first start in
  // relax sends 1, and a later first battle sends nothing.
  if (!ClaimFirstTime(EventName::first_game_type)) return;
  Nuvolo::AnalyticsManager::SendEvent(NameOf(EventName::first_game_type), ModeNumber(modeType));
}

void GameStart(const History& history, const LevelRecord& levelRecord) {
  EventParams params = LevelBlock(history, levelRecord);
  Add(params, {{Param::goal_num, history.NumList().size()}});
  if (history.ModeType() == GameConst::BattleModeType) {
    // Only a battle reports the season level, and its season data must exist by the time the start
    // is sent.
    Add(params, {{Param::current_level, BattleManager::Instance().NowSeasonData()->Level()}});
  }
  Send(EventName::game_start, std::move(params), {});
}

void GameEnd(const History& history, const LevelRecord& levelRecord, int result) {
  EventParams params = LevelBlock(history, levelRecord);
  Add(params, {{Param::duration, levelRecord.UseTime},
               {Param::undo_num, levelRecord.UseUndoNum},
               {Param::sequence_num, levelRecord.UseSortNum},
               {Param::hint_num, levelRecord.UseHintNum},
               {Param::result, result}});
  // The type of the record decides, not the mode number: the cast yields null for a record that is
  // not a `DailyRecord`, and the lives and revives are then left out.
  if (const auto* daily = dynamic_cast<const DailyRecord*>(&levelRecord)) {
    Add(params, {{Param::limit_num, daily->GetErrorRemain()}, {Param::revive_num, daily->ReviveNum}});
  }
  Send(EventName::game_end, std::move(params), {});
  // Follows `game_end` and applies to wins only, so a loss or an early exit does not use up the
  // one-time event.
  if (result == GameResult::kWon) SendFirstEnd(history.ModeType());
}

void GameHold(const History& history, const LevelRecord& levelRecord) {
  // Taken once, so the finished and remaining counts describe the same moment.
  const GoalProgress progress = history.GetFinishGoalNum();
  Send(EventName::game_hold, LevelBlock(history, levelRecord),
       {{Param::duration, levelRecord.UseTime},
        {Param::finish_goal_num, progress.finishNum},
        {Param::remain_goal_num, progress.remainNum}});
}

void GameProceed(const History& history, const LevelRecord& levelRecord) {
  Send(EventName::game_proceed, LevelBlock(history, levelRecord), {});
}

// A lost battle is counted through this call as well as a win, so it stands for games finished,
// not games won.
void LevelComplete() { Nuvolo::AnalyticsManager::LevelComplete(kNoLevelId); }

// Takes a `DailyRecord` because `ReviveNum` is read from it. A revive paid by video is sent as 2,
// one paid with coins as 1.
void ReviveUse(const History& history, const DailyRecord& dailyRecord, bool isVideo) {
  Send(EventName::revive_use, LevelBlock(history, dailyRecord),
       {{Param::revive_num, dailyRecord.ReviveNum},
        {Param::revive_way, isVideo ? kReviveByVideo : kReviveByCoins}});
}

void PKRetry() { Send(EventName::pk_retry); }

void OperateWay(int completeNum, int tapNum, int dragNum) {
  Send(EventName::tap_or_drag,
       {{Param::complete_times, completeNum}, {Param::tap_num, tapNum}, {Param::drag_num, dragNum}});
}

// Shares its event name with the overload that takes a game. Only the presence of the level
// parameters tells the two apart in the analytics; using coins and getting items work the same
// way.
void CoinGet(int num, int from) {
  Send(EventName::coin_get, {{Param::coin_get_num, num}, {Param::from, from}});
}

void CoinGet(const History& history, const LevelRecord& levelRecord, int num, int from) {
  Send(EventName::coin_get, LevelBlock(history, levelRecord),
       {{Param::coin_get_num, num}, {Param::from, from}});
}

void CoinUse(int num, int from) {
  Send(EventName::coin_use, {{Param::coin_use_num, num}, {Param::from, from}});
}

void CoinUse(const History& history, const LevelRecord& levelRecord, int num, int from) {
  Send(EventName::coin_use, LevelBlock(history, levelRecord),
       {{Param::coin_use_num, num}, {Param::from, from}});
}

void ItemGet(int itemId, int num, int from) {
  Send(EventName::item_get, {{Param::item_id, itemId}, {Param::item_get_num, num}, {Param::from, from}});
}

void ItemGet(const History& history, const LevelRecord& levelRecord, int itemId, int num, int from) {
  Send(EventName::item_get, LevelBlock(history, levelRecord),
       {{Param::item_id, itemId}, {Param::item_get_num, num}, {Param::from, from}});
}

void ItemUse(const History& history, const LevelRecord& levelRecord, int itemId) {
  Send(EventName::item_use, LevelBlock(history, levelRecord), {{Param::item_id, itemId}});
}

// The ticket id travels under the same `item_id` parameter as a prop's id, so the event name is
// needed to tell which kind of id it is.
void TicketGet(int ticketId, int num, int from) {
  Send(EventName::ticket_get, {{Param::item_id, ticketId}, {Param::item_get_num, num}, {Param::from, from}});
}

void TicketUse(int ticketId, int enterType) {
  Send(EventName::ticket_use, {{Param::item_id, ticketId}, {Param::enter_type, enterType}});
}

void ClickSet(int type, int enterWay) {
  Send(EventName::click_set, {{Param::type, type}, {Param::is_in_game, enterWay}});
}

void DivisionStyleSet(int oldId, int newId) {
  Send(EventName::division_style_set,
       {{Param::before_division_id, oldId}, {Param::later_division_id, newId}});
}

void SwitchState(int switchId, bool isOn) {
  // Ids 0 to 3 match the four rows; -1 or 4 sends nothing. `std::ssize` is signed, so the
  // comparison with an `int` does not mix signs.
  if (switchId < 0 || switchId >= std::ssize(kSwitches)) return;
  const auto [event, param] = kSwitches[switchId];
  // Sent as the number 1 or 0 instead of a bool.
  Send(event, {{param, isOn ? 1 : 0}});
}

void ClickHowToPlay() { Send(EventName::how_to_play); }

void ShowCollection(bool isShow) {
  Send(isShow ? EventName::challenge_cup_open : EventName::challenge_cup_close);
}

void TapDailyChallenge() { Send(EventName::tap_daily_challenge); }

void TapBattle() { Send(EventName::tap_battle); }

void DayTaskOverdue(const DayTaskData& taskData) { SendTasks(EventName::daytask_overdue, taskData); }

void DayTaskComplete(const DayTaskData& taskData) { SendTasks(EventName::daytask_complete, taskData); }

void RankEnd(int rankType, int rank) {
  Send(EventName::rank_end, {{Param::rank_type, BoardName(rankType)}, {Param::rank_int, rank}});
}

void RankTapToContinue() { Send(EventName::rank_tap_to_continue); }

void ShowRate() { Send(EventName::rate_open); }

void RateConfirm(int starNum) { Send(EventName::rate_submit, {{Param::star_id, starNum}}); }

// Unlike the coin and item events, ads have a different event name in and out of a game. This one
// carries the mode of the offer, where the overload for a game carries the level parameters.
void ShowAds(int mode, int adsMode) {
  Send(EventName::nuvo_ads_home, {{Param::mode, mode}, {Param::ads_mode, adsMode}});
}

void ShowAds(const History& history, const LevelRecord& levelRecord, int adsMode) {
  Send(EventName::nuvo_ads_level, LevelBlock(history, levelRecord), {{Param::ads_mode, adsMode}});
}

void ShopIn() { Send(EventName::Shop_In); }

void NoAdsOpen(int from) { Send(EventName::ads_open, {{Param::open_type, from}}); }

void PurchaseSuccess(const std::string& productId, const std::string& scene) {
  // The empty block is what tells `SendPurchase` that no game was on screen.
  SendPurchase({}, productId, scene);
}

void PurchaseSuccess(const History& history, const LevelRecord& levelRecord, const std::string& productId,
                     const std::string& scene) {
  SendPurchase(LevelBlock(history, levelRecord), productId, scene);
}

}  // namespace sumweave::AnalyticTools
