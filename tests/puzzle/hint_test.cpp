/*
 * Builds small boards from level text, fills some blanks rightly or wrongly, and checks which
 * blank a hint picks and which steps it takes. The pick can vary between calls, so the tests
 * gather many picks or repeat whole rounds instead of trusting one. Coordinates are column and
 * row, both counted from 1.
 */
#include <set>

#include "puzzle/board_fixture.h"

namespace sumweave {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class HintTest : public BoardFixture {
 protected:
  std::set<Vec2Int> PossibleHints() const {
    std::set<Vec2Int> positions;
    // A single draw would show just one of several equally good blanks; with two of them at even
    // odds, a hundred draws practically can't miss one.
    for (int i = 0; i < 100; ++i) positions.insert(board->GetHintCell()->Pos());
    return positions;
  }
};

TEST_F(HintTest, PrefersLinesWithTwoThenThreeThenFourThenOneBlank) {
  // The least preferred line comes first, with one blank, then four, three and two. Each round
  // adds a better line, so the hints must move to the newest row: for i = 2 that is row 5.
  const std::string lines[] = {"1_1_1_1?+2=3", "1_3_1_1?+2?+3?=6?", "1_5_1_1?+2?=3?", "1_7_1_1?+2?=3"};
  std::string level;
  for (int i = 0; i < 4; ++i) {
    level += lines[i] + ',';
    Build(level);
    EXPECT_THAT(PossibleHints(), testing::Each(testing::Field(&Vec2Int::y, 2 * i + 1))) << level;
  }
}

TEST_F(HintTest, PassesOverABlankThatAnotherLineGivesAway) {
  Build(kCrossLines);
  EXPECT_THAT(PossibleHints(), ElementsAre(Vec2Int{5, 3}));
}

TEST_F(HintTest, PrefersEmptyBlanksToWronglyFilledOnes) {
  Build("1_1_1_1?+2?=3?");
  Put({1, 1}, 2);
  EXPECT_THAT(PossibleHints(), ElementsAre(Vec2Int{3, 1}, Vec2Int{5, 1}));
}

TEST_F(HintTest, ClearsTheBlankAndFetchesItsAnswerFromWhereItIsWrong) {
  Build(kCrossLines);
  Put({3, 3}, 10);
  Put({5, 3}, 5);
  CellData* target = board->GetCell({5, 3});
  CellData* other = board->GetCell({3, 3});
  NumData* five = target->NowNum();
  NumData* ten = other->NowNum();

  EXPECT_THAT(board->Hint(),
              ElementsAre(FieldsAre(target, five, false, ElementsAre(LineStateEntry{0}), PutResult::None),
                          FieldsAre(other, ten, false, ElementsAre(LineStateEntry{1}), PutResult::None),
                          FieldsAre(target, ten, true, IsEmpty(), PutResult::None)));
  // A tile placed by a hint is final: the cell becomes a plain number, there is no step to undo
  // and the tile can't be taken down.
  EXPECT_EQ(target->Type(), CellType::Num);
  EXPECT_TRUE(ten->IsHint());
  EXPECT_THAT(board->WaitNumList(), ElementsAre(other->Pos()));
  EXPECT_FALSE(board->GetLastStep());
  EXPECT_FALSE(board->NumTakeDown(target).numData);

  EXPECT_THAT(board->Hint(), ElementsAre(FieldsAre(other, five, true, _, PutResult::Correct)));
  EXPECT_TRUE(board->IsSuccess());
  EXPECT_THAT(board->Hint(), IsEmpty());
}

TEST_F(HintTest, LeavesAnEqualTileWhereItIsRight) {
  // Both 2s would fit the second blank, but the one in the first blank is already right, so a hint
  // must take the one standing in the result. One round could pass by luck.
  for (int round = 0; round < 20; ++round) {
    Build("1_1_1_2?+2?=4?");
    Put({1, 1}, 2);
    Put({3, 1}, 4);
    Put({5, 1}, 2);
    board->Hint();
    ASSERT_TRUE(board->GetCell({1, 1})->IsVaild());
  }
}

TEST_F(HintTest, HasNothingToOfferOnALineOfFiveBlanks) {
  Build("1_1_1_1?+1?+1?+1?=4?");
  EXPECT_FALSE(board->CanHint());
  EXPECT_THAT(board->Hint(), IsEmpty());
  EXPECT_FALSE(board->HasUsedNum());

  Put({1, 1}, 1);
  EXPECT_TRUE(board->CanHint());
}

}  // namespace
}  // namespace sumweave
