/*
 * Sends events through the game's analytics wrapper and compares the JSON text that comes out,
 * down to the order of the parameters. The fixture starts the managers and services and then drops
 * what that start sent, so a test's exact lists hold its own events alone. The first test reads a
 * full event with the public block in front; the others mostly read the social network's copy,
 * which has an event's own parameters.
 */
#include "game/publishing/analytic_tools.h"

#include "game/publishing/publishing_test.h"
#include "puzzle/records/daily_record.h"

namespace sumweave {
namespace {

class AnalyticToolsTest : public PublishingTest {
 protected:
  AnalyticToolsTest() {
    Start();
    ForgetSent();
  }

  // The social network gets an event's own parameters and no others.
  std::vector<std::string> OwnParams(std::string_view name) const { return SentParams(name, "social"); }
};

TEST_F(AnalyticToolsTest, EveryEventBeginsWithThePublicParameters) {
  // The coin and hint counts are read from the wallet instead of written out, so the expected text
  // follows whatever balance a new player starts with.
  ConsumableManager& wallet = ConsumableManager::Instance();
  AnalyticTools::Guide(2, "ClickNum", false);
  EXPECT_THAT(
      SentParams("Guide"),
      ElementsAre(fmt::format(
          R"({{"easy_win_rate":0.0,"medium_win_rate":0.0,"hard_win_rate":0.0,"expert_win_rate":0.0,)"
          R"("challenge_win_rate":0.0,"PK_win_rate":0.0,"coin":{},"hint":{},"dda_user_group_relax":-100,)"
          R"("dda_user_group_expert":-100,"network_state":2,"sdk_version":"2.1.8",)"
          R"("guide_id":2,"guide_name":"ClickNum","guide_skip_success":"False"}})",
          wallet.GetCurrencyNum(CurrencyType::Coin), wallet.GetPropNum(PropType::Hint))));
}

TEST_F(AnalyticToolsTest, DailyGamesAndBattlesAddTheirOwnParametersToTheLevelBlock) {
  PlayerModule::Instance().SetEnterGameType(6);
  const History daily(20003, 17, 10005);
  // These numbers come back in the expected text: 90 as the duration, 5 as the play times, then 1,
  // 2 and 3 as undos, sequences and hints.
  const DailyRecord dailyRecord(DateTime(2026, 3, 10), 10005, 17, LevelState::None, 90, 5, 1, 2, 3, 1, 0);
  const History battle(20004, 8, 10006);
  AnalyticTools::GameEnd(daily, dailyRecord, 2);
  AnalyticTools::GameEnd(battle, LevelRecord(battle, 6), 3);
  AnalyticTools::GameStart(daily, dailyRecord);
  AnalyticTools::GameStart(battle, LevelRecord(battle, 6));

  // The daily text goes on after the result with its limit and revive counts, while the battle
  // text must stop right at the result.
  EXPECT_THAT(OwnParams("game_end"),
              ElementsAre(R"({"mode_type":3,"levelid":17,"level_type":10005,"enter_type":6,"play_times":5,)"
                          R"("duration":90,"undo_num":1,"sequence_num":2,"hint_num":3,"result":2,)"
                          R"("limit_num":2,"revive_num":0})",
                          EndsWith(R"("hint_num":0,"result":3})")));
  EXPECT_THAT(OwnParams("game_start"),
              ElementsAre(EndsWith(R"("goal_num":0})"), EndsWith(R"("goal_num":0,"current_level":1})")));
}

TEST_F(AnalyticToolsTest, FirstTimesAreReportedOnceForEachInstall) {
  // The second round repeats everything after a relaunch. The log of sent events outlives
  // Restart(), so a repeated report would show up as a second element below.
  for (int launch = 0; launch < 2; ++launch) {
    for (const auto& [mode, result] : {std::pair(20002, 1), {20001, 0}, {20003, 0}}) {
      const History history(mode, 1, 10001);
      AnalyticTools::FirstGameStart(mode);
      AnalyticTools::GameEnd(history, LevelRecord(history, 1), result);
    }
    Restart();
  }
  // Expert mode, 20002, starts first and gives param 2; the starts of the other two modes add
  // nothing.
  EXPECT_THAT(OwnParams("first_game_type"), ElementsAre(R"({"param":2})"));
  EXPECT_THAT(OwnParams("game_relax_first_end"), SizeIs(1));
  EXPECT_THAT(OwnParams("game_expert_first_end"), IsEmpty());
}

TEST_F(AnalyticToolsTest, CodesOutsideTheirTablesAreHarmless) {
  // Of these three ids just 3 has an event, the timepiece one; -1 and 4 send nothing at all.
  for (const int switchId : {-1, 3, 4}) AnalyticTools::SwitchState(switchId, true);
  EXPECT_THAT(SentNames(), ElementsAre("setting_timepiece"));
  // An unlisted rank type differs from an unlisted switch: the event still goes out, with the type
  // named "unknown".
  for (const int rankType : {0, 2}) AnalyticTools::RankEnd(rankType, 5);
  EXPECT_THAT(OwnParams("rank_end"), ElementsAre(R"({"rank_type":"brain","rank_int":5})",
                                                 R"({"rank_type":"unknown","rank_int":5})"));
}

}  // namespace
}  // namespace sumweave
