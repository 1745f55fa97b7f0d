/*
 * Tests the parsers and joiners that turn delimited text into numbers, lists, maps, vectors and
 * level tables, and back. Literal text goes in and the whole result is compared, which fixes both
 * what is accepted and how bad input is reported. A single value or a vector list comes back as an
 * empty optional, while a map keeps what it has read and carries a flag.
 */
#include "common/split_util.h"

#include <gmock/gmock.h>

namespace sumweave {
namespace {

using namespace SplitUtil;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(NumberText, ReadsOnlyWholeNumbersInRange) {
  EXPECT_EQ(ParseInt(" +12\r\n"), 12);
  // Both ends of the 32-bit range matter: this is the lowest int, and 2147483648 in the list below
  // is one past the highest.
  EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
  for (const char* text : {"", " ", "+", "+-1", "1 2", "1.0", "12x", "0x10", "2147483648"}) {
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  }
  EXPECT_EQ(ParseUInt64("-1"), std::nullopt);
  // The text has to carry enough digits to read back as the identical float, hence the exact
  // comparison.
  EXPECT_EQ(ParseFloat(FloatText(0.1f)), 0.1f);
  for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
}

TEST(SplitUtil, DropsEmptyPartsUnlessAskedToKeepThem) {
  EXPECT_THAT(Split("a,,b", SplitChar::Level2), ElementsAre("a", "b"));
  EXPECT_THAT(Split("a,,b,", SplitChar::Level2, false), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Split("", SplitChar::Level2), IsEmpty());
  EXPECT_THAT(Split("", SplitChar::Level2, false), ElementsAre(""));
}

TEST(SplitUtil, JoinsListsAndFields) {
  const std::vector list = {3, -1, 2};
  EXPECT_EQ(Join(list, SplitChar::Level4), "3|-1|2");
  EXPECT_EQ(Join(list, [](int each) { return std::to_string(each * 2); }), "6,-2,4");
  EXPECT_EQ(Join(std::vector<std::string>{"", ""}, SplitChar::Level3), ";");
  EXPECT_EQ(JoinFields(SplitChar::Level1, 3, "a", 2.5f, 4.0f), "3_a_2.5_4");
  // The part x does not parse and is left out, while the others keep their order.
  EXPECT_EQ(Split("3,-1,x,2", ParseInt), list);
}

TEST(SplitUtil, MapKeepsItsOrderAndStopsAtABadEntry) {
  EXPECT_EQ(JoinMap(InsertionMap<int, int>{{2, 7}, {1, 5}}), "2_7,1_5");
  // Reading ends at x, so 2_7 is not taken although it is well formed.
  const auto broken = SplitMap("1_5,x,2_7", ParseInt, ParseInt);
  EXPECT_FALSE(broken.isComplete);
  EXPECT_THAT(broken.dic, ElementsAre(Pair(1, 5)));
  // An empty text counts as incomplete, but one made of separators alone is complete, because its
  // empty entries are skipped.
  EXPECT_FALSE(SplitMap("", ParseInt, ParseInt).isComplete);
  EXPECT_TRUE(SplitMap(",,", ParseInt, ParseInt).isComplete);
}

TEST(SplitUtil, VectorsNeedExactlyTheirParts) {
  // The empty part between the two underscores is dropped before the parts are counted, which
  // leaves three.
  EXPECT_EQ(SplitVector<3>("3__4_5"), (IntVector<3>{3, 4, 5}));
  EXPECT_EQ(SplitVector<2>("3_4_5"), std::nullopt);
  EXPECT_EQ(Join(SplitVectorList<2>("1_2,3_-4").value()), "1_2,3_-4");
  // One entry with too few parts voids the whole list, unlike a map, which keeps the entries
  // before it.
  EXPECT_EQ(SplitVectorList<2>("1_2,3"), std::nullopt);
  EXPECT_THAT(SplitVectorList<2>("").value(), IsEmpty());
}

TEST(SplitUtil, LevelLinesAreNumberedFromOneWithoutEmptyLinesOrCarriageReturns) {
  const LevelLines levels = SplitLevelAsset("a;1\r\n\n\nbb;2\nc;3");
  EXPECT_EQ(levels.size(), 3);
  EXPECT_EQ(levels.at(1), "a;1");
  EXPECT_EQ(levels.Line(2), "bb;2");
  EXPECT_EQ(levels.Line(3), "c;3");
  for (const int none : {0, 4, -1}) {
    EXPECT_FALSE(levels.contains(none)) << none;
    EXPECT_EQ(levels.Line(none), "") << none;
  }
  std::vector<std::pair<int, std::string_view>> all(levels.begin(), levels.end());
  EXPECT_THAT(all, ElementsAre(Pair(1, "a;1"), Pair(2, "bb;2"), Pair(3, "c;3")));
  EXPECT_TRUE(SplitLevelAsset("\n\r\n").empty());
}

TEST(SplitUtil, BattleLevelsAreFiledFromTheEleventhNonEmptyLine) {
  std::string file;
  // These give levels 1 to 11, as the empty lines between them take no number. Only level 11 is
  // late enough to be filed.
  for (int i = 0; i < 11; ++i) file += "m;0;t;a,b,c\n\n";
  file += "too;short\nm;0;t;a\nm;0;t;a,b,c";
  const auto battle = SplitBattleLevelAsset(file);
  EXPECT_EQ(battle.levels.at(12), "too;short");
  // The key is the number of comma-separated parts in the fourth field: a,b,c files levels 11 and
  // 14 under 3, and a files 13 under 1. Level 12 has too few fields, so it is kept as a line but
  // not filed. Keys stand in the order in which they were first met.
  EXPECT_THAT(battle.formulaDic, ElementsAre(Pair(3, ElementsAre(11, 14)), Pair(1, ElementsAre(13))));
}

TEST(SplitUtil, LevelIdsAndShortNames) {
  EXPECT_EQ(SplitLevelString("-10001-25"), (LevelId{10001, 25}));
  EXPECT_EQ(SplitLevelString("10001-"), std::nullopt);
  EXPECT_EQ(SplitLevelString("10001-x"), std::nullopt);
  EXPECT_EQ(GetShortName("a\\b|c/"), "c");
  EXPECT_EQ(GetShortName("name"), "name");
  EXPECT_EQ(GetShortName("/|"), "");
}

}  // namespace
}  // namespace sumweave
