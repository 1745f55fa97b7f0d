/*
 * Feeds damaged variants of levels, saved games and records to their readers, which may refuse a
 * text but must not crash or change what they took. The seeds are texts the program wrote itself,
 * so that many variants stay close to readable ones. The callbacks report whether a text was
 * taken, and each test requires that some were.
 */
#include "puzzle/board_fixture.h"
#include "puzzle/game_const.h"
#include "puzzle/records/all_battle_record.h"
#include "puzzle/records/all_daily_record.h"
#include "puzzle/records/level_type_record.h"
#include "support/fuzzing.h"

namespace sumweave {
namespace {

using namespace GameConst;

// What a reader took must be written as it reads again: otherwise a second launch would lose what the first
// kept.
template <class Read>
bool KeepsItsForm(Read read, const std::string& text) {
  const auto taken = read(text);
  if (!taken) return false;
  const std::string written = taken->ToString();
  const auto again = read(written);
  // The two written forms are compared, not the input, which may be readable without being in the
  // form that ToString writes.
  EXPECT_TRUE(again && again->ToString() == written) << text;
  return true;
}

class ReadersFuzzTest : public BoardFixture {};

TEST_F(ReadersFuzzTest, SavedGamesAndLevelsReadOrRefuseAndKeepTheirForm) {
  const std::string level = "20001;0;10001;" + std::string(kCrossLines);
  Build(kCrossLines);
  const std::string saved = board->ToString();
  // A wrong tile, a hint and a mistake put more kinds of state into the second saved seed than the
  // untouched board has.
  Put({1, 3}, 5);
  board->Hint();
  board->MakeMistake();
  TextFuzzer fuzzer({level, saved, board->ToString()});
  const TextFuzzer::Tally tally = fuzzer.Run([](const std::string& text) {
    // A level whose damage reaches this header goes to the saved game reader instead, which must
    // cope with it too.
    const bool isLevel = text.starts_with("20001;0;");
    if (isLevel) {
      const auto fresh = History::GetConfig(1, text, false);
      // A level may be one that can't be won, but what is played of it must be saved and read again.
      if (fresh && !fresh->NumList().empty()) fresh->NumTakeUp(fresh->CellDic().front(), fresh->NumList()[0]);
      return fresh != nullptr;
    }
    return KeepsItsForm([](std::string_view read) { return History::GetHistory(read); }, text);
  });
  // If the readers refused everything, the checks above would pass without having tested a thing.
  EXPECT_GT(tally.taken, 0);
}

TEST_F(ReadersFuzzTest, RecordsReadOrRefuseAndKeepTheirForm) {
  const History relax{RelaxModeType, 2, EasyLevelType}, daily{DailyModeType, 321, DailyLevelType};
  LevelRecord levelRecord(relax, 40);
  levelRecord.UseItem(ItemId::kHint);
  levelRecord.UpdateTime(95);
  AllDailyRecord dailies;
  // The two days differ in their errors, which gives the stored list unlike entries.
  dailies.GetRecord(DateTime(2026, 3, 10), daily, 1)->Error();
  dailies.GetRecord(DateTime(2026, 3, 11), daily, 2);
  const std::string list = levelRecord.ToString() + "," + levelRecord.ToString();

  TextFuzzer fuzzer({levelRecord.ToString(), dailies.ToString(), list});
  const TextFuzzer::Tally tally = fuzzer.Run([](const std::string& text) {
    const bool isLevel =
        KeepsItsForm([](std::string_view read) { return LevelRecord::GetRecord(read); }, text);
    const bool isDaily =
        KeepsItsForm([](std::string_view read) { return DailyRecord::GetRecord(read); }, text);
    // A list reader returns a list, if need be an empty one, instead of refusing. So the check of
    // its form runs on every text, and the text counts as taken when an entry survived.
    const auto listed = [&](auto records) {
      EXPECT_EQ(decltype(records)::GetRecord(records.ToString()).ToString(), records.ToString()) << text;
      return !records.AllList().empty();
    };
    const bool isList = listed(AllDailyRecord::GetRecord(text));
    // Reads, writes, reads and writes once more; the level type isn't taken from the text but
    // passed in both times.
    EXPECT_EQ(
        LevelTypeRecord::GetRecord(EasyLevelType, LevelTypeRecord::GetRecord(EasyLevelType, text).ToString())
            .ToString(),
        LevelTypeRecord::GetRecord(EasyLevelType, text).ToString())
        << text;
    const AllBattleRecord battles = AllBattleRecord::GetRecord(3, text);
    EXPECT_EQ(AllBattleRecord::GetRecord(3, battles.ToString()).ToString(), battles.ToString()) << text;
    // The battle and level type lists are checked for their form but don't count towards the
    // tally.
    return isLevel || isDaily || isList;
  });
  EXPECT_GT(tally.taken, 0);
}

}  // namespace
}  // namespace sumweave
