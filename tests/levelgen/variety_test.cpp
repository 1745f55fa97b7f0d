/*
 * Checks the parts of the level generator that keep boards from being alike or too easy. Figures
 * are compared by their canonical form, blankings by how many tiles fit only one blank, and
 * equations by whether they are trite. Small boards written by hand pin down the rules, and boards
 * drawn with seeded dice show that the choosing functions keep to them. A drawn board goes through
 * a fixed order: figure, numbers, then blanks.
 */
#include <gmock/gmock.h>

#include "levelgen/blanking.h"
#include "levelgen/figure.h"
#include "levelgen/numbering.h"
#include "levelgen/recipe.h"

namespace sumweave::levelgen {
namespace {

// The flag in a Stroke is true for a line that runs down; the pair is the column and row where it
// starts.
constexpr Stroke Across(int column, int row, int length) { return {false, {column, row}, length}; }
constexpr Stroke Down(int column, int row, int length) { return {true, {column, row}, length}; }

TEST(FigureTest, IsTheSameTurnedOrMirroredButNotMovedApart) {
  // An L: along the top and down the left side, lying in a box of three columns and four rows.
  const Figure figure{Across(0, 0, 3), Down(0, 0, 4)};
  // The box is three columns wide, so mirroring takes the down stroke from column 0 to column 2.
  const Figure mirrored{Across(0, 0, 3), Down(2, 0, 4)};
  const Figure upsideDown{Across(0, 3, 3), Down(0, 0, 4)};
  // A quarter turn swaps the lengths: four along the top, and three down the right side, at column
  // 3.
  const Figure turned{Across(0, 0, 4), Down(3, 0, 3)};
  const Figure elsewhere{Across(2, 3, 3), Down(2, 3, 4)};
  for (const Figure& image : {mirrored, upsideDown, turned, elsewhere})
    EXPECT_EQ(Canonical(image), Canonical(figure));

  // The same strokes crossing elsewhere make another figure.
  EXPECT_NE(Canonical({Across(0, 0, 3), Down(1, 0, 4)}), Canonical(figure));
  // The line across now meets the other at its second row, so this is no longer an L.
  EXPECT_NE(Canonical({Across(0, 1, 3), Down(0, 0, 4)}), Canonical(figure));
}

// One line of a board written by hand. The blanks run parallel to the equation's numbers and need
// an entry for each place of the stroke, as DraftOf reads them without a check.
struct Written {
  Stroke stroke;
  Equation equation;
  std::vector<bool> blanks;  // by place
};

// Builds a draft from whole lines. Draft works out from the figure which places share a number,
// and the lines then write through those indices.
Draft DraftOf(const std::vector<Written>& lines) {
  Figure figure;
  for (const Written& line : lines) figure.push_back(line.stroke);
  Draft draft(figure);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    draft.lines[i].equation = lines[i].equation;
    for (int place = 0; place < lines[i].stroke.length; ++place) {
      Draft::Number& number = draft.numbers[draft.lines[i].numbers[place]];
      // A number at a crossing is written once by each of its lines and the last one stays, so
      // both equations must agree there.
      number.value = lines[i].equation.numbers[place];
      // At a crossing it is enough that one of the lines marks the place blank.
      number.isBlank = number.isBlank || lines[i].blanks[place];
    }
  }
  return draft;
}

// The count of numbers, the numbers with the result last, then the operators: 3 + 7 = 10.
constexpr Equation kThreeAndSeven{3, {3, 7, 10}, {Operator::Plus}};
constexpr Equation kSevenTwice{3, {7, 2, 14}, {Operator::Times}};

// A fit is judged line by line, not by solving the whole board. In the second case 7 is not
// counted, since 7 + 3 = 10 lets it stand first as well. In the third, 7 could also be the result
// of the line down, as 5 + 2 = 7, which leaves 5 as the only lone tile.
TEST(TrayTest, CountsTheTilesThatFitOnlyOneBlank) {
  // 3 and 7 fit either blank of the sum.
  EXPECT_EQ(CountLoneTiles(DraftOf({{Across(0, 0, 3), kThreeAndSeven, {true, true, false}}})), 0);
  // 7 is also on the product, so 3 fits only the first place; and 14 only the product's result.
  EXPECT_EQ(CountLoneTiles(DraftOf({{Across(0, 0, 3), kThreeAndSeven, {true, true, false}},
                                    {Down(1, 0, 3), kSevenTwice, {true, false, true}}})),
            2);
  // 5 + 5 would make the sum, but there is one 5, so it fits only the result of the line down.
  EXPECT_EQ(CountLoneTiles(DraftOf({{Across(0, 0, 3), kThreeAndSeven, {true, true, false}},
                                    {Down(0, 0, 3), {3, {3, 2, 5}, {Operator::Plus}}, {true, false, true}}})),
            1);
  // A line's last blank takes its answer alone.
  EXPECT_EQ(CountLoneTiles(DraftOf({{Across(0, 0, 3), kThreeAndSeven, {false, true, false}}})), 1);
}

// Blanks numbered drafts of a relax level both ways with the same dice, whose first try is the plain one.
TEST(TrayTest, OfSeveralBlankingsTheOneThatGivesLeastAwayIsKept) {
  constexpr int kLevel = 200;
  const Recipe recipe = PlanLevelFiles().front().levels.at(kLevel - 1);
  const EquationBook book(recipe.arithmetic);
  const int tiles = recipe.tiles.min;
  // The surplus is what the tiles number beyond the lines, so taking it off gives the lines to
  // draw.
  const int lines = tiles - recipe.surplus.min;
  int made = 0;
  int lonePlain = 0;
  int loneSparing = 0;
  Dice dice(1);
  // The limit on draws ends the loop even if usable drafts are rare; the check on "made" then
  // fails.
  for (int figures = 0; figures < 100'000 && made < 10; ++figures) {
    const auto figure = DrawFigure(lines, recipe.arithmetic.longPercent, dice);
    // The draft is built before the figure is tested, hence the empty figure to fall back on.
    Draft sparing(figure.value_or(Figure{}));
    if (!figure || !ChooseNumbers(sparing, book, 0, dice)) continue;
    Draft plain = sparing;
    // A copy, so that the plain blanking leaves the main dice untouched and both start from the
    // same rolls. The sparing choice then has the plain one among its tries and cannot come out
    // worse.
    Dice plainDice = dice;
    if (!ChooseBlanks(plain, tiles, recipe, plainDice)) continue;

    ASSERT_TRUE(ChooseBlanksSparingTheTray(sparing, tiles, recipe, dice));
    EXPECT_EQ(std::ranges::count(sparing.numbers, true, &Draft::Number::isBlank), tiles);
    EXPECT_LE(CountLoneTiles(sparing), CountLoneTiles(plain));
    ++made;
    lonePlain += CountLoneTiles(plain);
    loneSparing += CountLoneTiles(sparing);
  }
  ASSERT_EQ(made, 10);
  // A single draft may end in a tie, but over all ten the sparing choice has to win at least once.
  EXPECT_LT(loneSparing, lonePlain);
}

TEST(TriteFactsTest, AreKnownByHeart) {
  // Neighbouring cases mark the border: 1 + 3 = 4 is trite and 1 + 4 = 5 is not, 2 × 2 = 4 is and
  // 2 × 3 = 6 is not. Lines with two operators are judged too, such as 4 - 3 + 2 = 3.
  const struct {
    Equation equation;
    bool isTrite;
  } cases[] = {
      {{3, {2, 1, 1}, {Operator::Minus}}, true},
      {{3, {4, 2, 2}, {Operator::Divide}}, true},
      {{3, {2, 2, 4}, {Operator::Times}}, true},
      {{3, {1, 3, 4}, {Operator::Plus}}, true},
      {{3, {9, 8, 1}, {Operator::Minus}}, true},
      {{3, {7, 7, 1}, {Operator::Divide}}, true},
      {{3, {2, 3, 6}, {Operator::Times}}, false},
      {{3, {1, 4, 5}, {Operator::Plus}}, false},
      {{4, {4, 3, 2, 3}, {Operator::Minus, Operator::Plus}}, true},
      {{4, {3, 4, 5, 2}, {Operator::Plus, Operator::Minus}}, false},
  };
  for (const auto& [equation, isTrite] : cases) {
    EXPECT_EQ(IsTrite(equation), isTrite) << equation.numbers[0] << " " << equation.numbers[1];
  }
}

// The first levels count up to 10, where half the facts are trite.
TEST(TriteFactsTest, NumberingTakesNoMoreThanItIsAllowed) {
  const Recipe first = PlanLevelFiles().front().levels.front();
  const EquationBook book(first.arithmetic);
  Dice dice(1);
  // Indexed by the allowance, 0 or 1.
  std::array<int, 2> mostOnABoard{};
  for (int figures = 0; figures < 3'000; ++figures) {
    const auto figure = DrawFigure(first.tiles.min, first.arithmetic.longPercent, dice);
    if (!figure) continue;
    for (const int allowance : {0, 1}) {
      Draft draft(*figure);
      if (!ChooseNumbers(draft, book, allowance, dice)) continue;
      const auto trite =
          std::ranges::count_if(draft.lines, [](const auto& line) { return IsTrite(line.equation); });
      mostOnABoard[allowance] = std::max(mostOnABoard[allowance], static_cast<int>(trite));
    }
  }
  // The 1 must be reached as well as not exceeded: an allowance that was never used would leave 0
  // there.
  EXPECT_EQ(mostOnABoard, (std::array{0, 1}));
}

TEST(TriteFactsTest, ComeOnceInTenLevelsAtMost) {
  const Draft trite = DraftOf({{Across(0, 0, 3), {3, {2, 1, 1}, {Operator::Minus}}, {true, false, false}}});
  const Draft plain = DraftOf({{Across(0, 0, 3), kThreeAndSeven, {true, false, false}}});
  TriteFacts facts;
  std::vector<int> levelsWithOne;
  for (int level = 1; level <= 35; ++level) {
    ASSERT_THAT(facts.Allowance(), testing::AnyOf(0, 1));
    if (facts.Allowance() > 0) levelsWithOne.push_back(level);
    // Takes a trite board whenever one is allowed, the greediest course. Count closes the level,
    // so both looks at the allowance above it see the same value.
    facts.Count(facts.Allowance() > 0 ? trite : plain);
  }
  // After the one on level 1, levels 2 to 10 go without and level 11 is the next that may have
  // one.
  EXPECT_THAT(levelsWithOne, testing::ElementsAre(1, 11, 21, 31));
}

}  // namespace
}  // namespace sumweave::levelgen
