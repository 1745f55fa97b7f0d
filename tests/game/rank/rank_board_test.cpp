/*
 * Tests the user's identity and the rank boards as plain data, without going through RankManager.
 * BoardBuilder makes an all-time board first, and week and month boards are drawn from it, since
 * they borrow some of its rivals. Scores are then set by hand on the rows, and the board is asked
 * to rank, to gain, to fold a season in, or to turn into text and back. Random values are drawn
 * many times and compared as sets. Restart rebuilds the managers from the preferences, which shows
 * what was really stored.
 */
#include "game/rank/board_builder.h"
#include "game/rank/player_manager.h"
#include "game/rank/rank_config.h"
#include "game/rules_test.h"

namespace sumweave {
namespace {

using namespace testing;

using IdentityTest = RulesTest;
using RankBoardTest = RulesTest;

constexpr RankType kHat = RankType::DoctoralHat;
const DateTime kMonday(2026, 3, 9);

PlayerManager& Players() { return PlayerManager::Instance(); }

std::set<int> GetUIDs(const RankBoard& board) {
  std::set<int> uids;
  for (const auto& row : board.RankList()) uids.insert(row->User->UID);
  return uids;
}

size_t CountSharedRivals(const RankBoard& a, const RankBoard& b) {
  const std::set<int> uids = GetUIDs(a);
  // The user sits on both boards and is taken off the count, so 11 shared UIDs mean 10 rivals. The
  // result is unsigned: boards that share nobody would give a huge number, not -1.
  return std::ranges::count_if(GetUIDs(b), [&](int uid) { return uids.contains(uid); }) - 1;
}

TEST_F(IdentityTest, TheUserIsMadeOnceAndKeepsOnlyNamesThatCanBeStored) {
  const int uid = Players().MasterPlayer()->UID;
  EXPECT_THAT(Stored("PlayerData"), MatchesRegex(fmt::format("{0},Player{0},[1-9][0-9]*", uid)));
  EXPECT_EQ(Stored("UsedUIDList"), std::to_string(uid));

  Players().ChangeName("Ada");
  Players().ChangeName("A|a");
  Players().ChangeAvatar(0);
  Restart();
  EXPECT_EQ(Players().MasterPlayer()->ToString(), fmt::format("{},Ada,0", uid));

  // A readable UID survives a partly spoilt record: the name with a separator in it falls back to
  // the one made from the UID, the negative avatar becomes 0, and the surplus field is dropped.
  Prefs().SetString("PlayerData", "123456,A#a,-3,ignored");
  Prefs().SetString("UsedUIDList", "123456,x");
  Restart();
  EXPECT_EQ(Players().MasterPlayer()->ToString(), "123456,Player123456,0");
  const int next = Players().CreateUID(true);
  EXPECT_EQ(Stored("UsedUIDList"), std::to_string(next));
}

TEST_F(IdentityTest, AnOpponentIsNearTheUsersLevelAndNeverAboveABeginner) {
  // The range reaches two levels either side of the user's, but for the users at 1 and 10 it stops
  // at their own level. So 10 gives 8 to 10, while 11 gives 9 to 13.
  const std::map<int, std::set<int>> cases{{1, {1}}, {10, {8, 9, 10}}, {11, {9, 10, 11, 12, 13}}};
  for (const auto& [level, expected] : cases) {
    BattleManager::Instance().NowSeasonData()->SetLevel(level);
    std::set<int> levels;
    for (int i = 0; i < 100; ++i) levels.insert(Players().GetBattlePlayer().enemyPlayer.Level);
    EXPECT_EQ(levels, expected);
  }
  EXPECT_THAT(PlayerPrefsUtil::GetIntList("UsedUIDList"), SizeIs(1));
}

TEST_F(RankBoardTest, StartsRiseAcrossABandAndTargetsSpanTheirRange) {
  std::set<int> hatStarts, hatTargets, battleStarts, battleTargets;
  for (int i = 0; i < 500; ++i) {
    hatStarts.insert(RankConfig_DoctorHat::GetConfig(15).GetInitData(15, false).score);
    hatTargets.insert(RankConfig_DoctorHat::GetConfig(1).GetInitData(1, true).highestScore);
    const RankInitData last = RankConfig_Battle::GetConfig(101).GetInitData(100, false);
    battleStarts.insert(last.score);
    battleTargets.insert(last.highestScore);
  }
  EXPECT_THAT(hatStarts, ElementsAre(19));
  // There are 19 whole numbers from 162 to 180, so the size check demands that each of them turns
  // up in the 500 draws.
  EXPECT_THAT(hatTargets, AllOf(SizeIs(19), Each(AllOf(Ge(162), Le(180)))));
  EXPECT_THAT(battleStarts, ElementsAre(9, 10));
  EXPECT_THAT(battleTargets, ElementsAre(21, 22, 23, 24));
}

TEST_F(RankBoardTest, TheDailyLimitHoldsDownStartsGainsAndLevels) {
  const auto rival = std::make_shared<Player>(5, "Bo", 2);
  EXPECT_EQ(RankUserData(kHat, rival, 30, 4, 0, 99, 0).Score, 8);
  EXPECT_EQ(RankUserData(kHat, rival, 30, 4, 3, 99, 0).Score, 24);

  const auto row = RankUserData::GetData(kHat, false, 4, Players().MasterPlayer(), "5,Bo,2;20;9;0;3;4;4");
  // Of the 6 points offered, one is taken: the score goes from 9 to 10 and the last field from 4
  // to 5. OldScore still gives the 9 from before both gains.
  row->AddScore(3);
  row->AddScore(3);
  EXPECT_EQ(row->ToString(), "5,Bo,2;20;10;0;3;4;5");
  EXPECT_EQ(row->OldScore(), 9);

  RankUserData climber(RankType::Battle, rival, 30, 15, 1, 1, 2);
  RankUserData tired = climber;
  tired.DayScore = 2;
  climber.AddExp(10);
  tired.AddExp(10);
  EXPECT_EQ(std::pair(climber.Score, climber.Exp), std::pair(3, 4));
  EXPECT_EQ(std::pair(tired.Score, tired.Exp), std::pair(1, 0));
}

TEST_F(RankBoardTest, TheUserWinsTiesOnlyAfterScoring) {
  const auto total = BoardBuilder::CreateTotal();
  for (const auto& board :
       {BoardBuilder::CreateWeek(*total, kMonday.AddMinutes(10)),
        BoardBuilder::CreateMonth(*total, DateTime(2026, 4, 1), DateTime(2026, 4, 1), 1, 0)}) {
    EXPECT_EQ(board->MasterData()->GetRankString(), "100+");
    // One more point for each row keeps the gaps between them, so the user comes first only if
    // nobody was ahead before and a tie now goes to the user.
    for (const auto& row : board->RankList()) ++row->Score;
    board->UpdateRank();
    EXPECT_EQ(board->MasterData()->NowRank, 1);
  }
  // Ten minutes into the week no rival is ahead of the user yet; one minute later the leader has
  // more than 20 points.
  EXPECT_GT(BoardBuilder::CreateWeek(*total, kMonday.AddMinutes(11))->GetUserData(1)->Score, 20);
}

TEST_F(RankBoardTest, OnlyARewardedPlaceOfASeasonHasAChest) {
  struct Case {
    RankType mode;
    bool isTotal;
    int rank;
    bool hasBox;
  };
  const auto user = Players().MasterPlayer();
  for (const Case& c : {Case{kHat, false, 1, true}, Case{kHat, false, 3, true}, Case{kHat, false, 4, false},
                        Case{kHat, false, RankUserData::kNone, false}, Case{kHat, true, 1, false},
                        Case{RankType::Battle, false, 10, true}, Case{RankType::Battle, false, 11, false},
                        Case{RankType::Battle, false, RankUserData::kNone, false}}) {
    RankUserData row = c.isTotal ? RankUserData(c.mode, user, 0) : RankUserData(c.mode, user, 10, 4, 1, 0, 0);
    row.NowRank = c.rank;
    EXPECT_EQ(row.HasBox(), c.hasBox)
        << EnumName(c.mode) << (c.isTotal ? " all time" : " season") << " rank " << c.rank;
  }
}

TEST_F(RankBoardTest, RivalsAnswerGainsButEaseOffAtTheirTargets) {
  const auto total = BoardBuilder::CreateTotal();
  const auto week = BoardBuilder::CreateWeek(*total, kMonday);
  const auto leader = week->GetUserData(1);
  week->GainScore(10);
  EXPECT_THAT(leader->Score, AllOf(Ge(5), Le(18)));

  week->MasterData()->Score = 1000;
  leader->Score = leader->MaxScore;
  leader->NowRank = 1;
  week->GainScore(4);
  EXPECT_EQ(leader->DifferScore, 4);

  const auto month = BoardBuilder::CreateMonth(*total, DateTime(2026, 4, 1), DateTime(2026, 4, 1), 1, 0);
  const auto first = month->GetUserData(1);
  const auto last = month->GetUserData(100);
  month->GainExp(10, 50, 2, 1);
  EXPECT_GT(first->Score, 1);
  EXPECT_EQ(std::pair(last->Score, last->Exp), std::pair(1, 0));
}

TEST_F(RankBoardTest, SeasonsCarryRivalsFromTheAllTimeBoardAndAWeekFoldsBackIn) {
  const auto total = BoardBuilder::CreateTotal();
  EXPECT_EQ(total->MasterData()->GetRankString(), "9999+");
  const auto week = BoardBuilder::CreateWeek(*total, kMonday.AddDays(6).AddHours(23));
  EXPECT_EQ(week->StartDate(), kMonday);
  EXPECT_EQ(CountSharedRivals(*total, *week), 10);

  week->MasterData()->Score = 1500;
  week->UpdateRank();
  total->CollectSeasonData(*week);
  EXPECT_THAT(total->ToString(), EndsWith("#1"));
  EXPECT_EQ(total->GetUserData(101), total->MasterData());
  EXPECT_EQ(total->MasterData()->Score, 1500);
  // The place is not the row's index: the user keeps the last of the 101 rows while the place is
  // given in the thousands.
  EXPECT_THAT(total->MasterData()->NowRank, AllOf(Ge(3000), Lt(6000)));
  // Once the week is folded in, the UIDs in use are exactly those of the all-time board, so rivals
  // met only in the week no longer hold theirs.
  EXPECT_THAT(PlayerPrefsUtil::GetIntList("UsedUIDList"), UnorderedElementsAreArray(GetUIDs(*total)));

  total->GainScore(100'000);
  EXPECT_EQ(total->MasterData()->NowRank, 1);
  EXPECT_THAT(total->RankList(), SizeIs(101));
  EXPECT_EQ(
      CountSharedRivals(*total, *BoardBuilder::CreateMonth(*total, DateTime(2026, 3, 1), kMonday, 1, 0)), 30);
}

TEST_F(RankBoardTest, TextsReadBackUnlessTheBoardCouldNotWork) {
  const auto master = Players().MasterPlayer();
  const auto total = BoardBuilder::CreateTotal();
  EXPECT_THAT(total->ToString(), EndsWith(fmt::format("|{};-1;0;0;10000;101;0#", master->ToString())));
  EXPECT_EQ(RankTotalData::GetData(kHat, master, total->ToString())->ToString(), total->ToString());

  const std::string text = BoardBuilder::CreateWeek(*total, kMonday)->ToString();
  EXPECT_THAT(text, StartsWith("-"));
  const auto week = RankSeasonData::GetData(kHat, master, text);
  EXPECT_EQ(week->ToString(), text);
  EXPECT_EQ(week->MasterData()->User, master);

  const auto parts = SplitUtil::Split(text, SplitChar::Level5);
  const std::string dates = parts[0] + "#" + parts[1] + "#";
  // Dropping the first row makes room for a hand-written one, which keeps the row count right and
  // leaves that row to decide the result.
  const std::string fewerRows = parts[2].substr(parts[2].find('|') + 1);
  EXPECT_NE(RankSeasonData::GetData(kHat, master, dates + "5,Bo,2;20;9;0;3;4|" + fewerRows), nullptr);
  week->MasterData()->Score = 1000;
  week->MasterData()->NowRank = 500;
  // The stored place of 500 is not believed: reading ranks the rows anew, and 1000 points give
  // place 1.
  EXPECT_EQ(RankSeasonData::GetData(kHat, master, week->ToString())->MasterData()->NowRank, 1);
  // In order: a row one field too short, a row too few, the user twice, the two dates swapped, a
  // second date at the largest value, and all parts shifted by one.
  for (const std::string& damaged : {
           dates + "5,Bo,2;20;9;0;3|" + fewerRows,
           dates + fewerRows,
           dates + master->ToString() + ";-1;0;0;1;1;0|" + fewerRows,
           parts[1] + "#" + parts[0] + "#" + parts[2],
           parts[0] + "#" + std::to_string(DateTime::kMaxTicks) + "#" + parts[2],
           "#" + text,
       }) {
    EXPECT_EQ(RankSeasonData::GetData(kHat, master, damaged), nullptr) << damaged.substr(0, 70);
  }
  EXPECT_EQ(RankSeasonData::GetData(kHat, std::make_shared<Player>(7, "Other", 1), text), nullptr);
}

}  // namespace
}  // namespace sumweave
