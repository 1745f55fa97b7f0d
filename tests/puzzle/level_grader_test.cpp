/*
 * Grades small boards given as level text and checks which techniques the grader needs, how much
 * work it counts and when it gives up.
 */
#include <numeric>

#include "levelgen/board_puzzle.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using levelgen::Technique;

// Adds a level header to bare lines. Empty when the text is no board, the board makes no puzzle,
// or the grader can't finish within the limit.
std::optional<levelgen::Grade> Grade(std::string_view lines, Technique limit = Technique::Trial) {
  const auto board = History::GetConfig(1, fmt::format("20001;0;10002;{}", lines), false);
  const auto puzzle = board ? levelgen::PuzzleOf(*board) : std::nullopt;
  return puzzle ? levelgen::GradePuzzle(*puzzle, {limit}) : std::nullopt;
}

// The boards of the grader's own explanation, and what each needs.
TEST(LevelGraderTest, FindsEachPlaceByTheEasiestTechnique) {
  struct Case {
    std::string_view lines;
    std::array<int, levelgen::kTechniqueCount> placements;
  };
  const Case cases[] = {
      {"1_1_1_3+5?=8", {1, 0, 0, 0, 0}},
      {"1_5_1_9?-4?=5,3_5_4_4?/2?=2", {2, 1, 0, 0, 0}},
      {"1_5_1_3?+6?=9,1_5_4_3?+5?=8", {2, 0, 1, 0, 0}},
      {"1_5_1_9?/3?=3,3_5_4_3?+1?=4", {2, 0, 1, 0, 0}},
      {"1_5_1_9?-3=6,3_1_1_20-19?=1?,3_7_4_4?+3=7?,5_5_4_6+13?=19?", {4, 1, 0, 1, 0}},
      {"1_1_1_12?-9=3?,3_5_1_14?+3?=17,3_5_4_14?-5?=9,7_7_4_1?+17=18", {4, 1, 0, 0, 1}},
  };
  for (const auto& [lines, placements] : cases) {
    SCOPED_TRACE(lines);
    const auto grade = Grade(lines);
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->placements, placements);
    EXPECT_EQ(grade->Beyond(Technique::LoneBlank), std::reduce(placements.begin() + 1, placements.end()));
    // And nothing easier would do.
    if (grade->Hardest() != Technique::LoneBlank) {
      // Lowers the limit by one technique, and the board must then stay unsolved.
      EXPECT_FALSE(Grade(lines, static_cast<Technique>(static_cast<int>(grade->Hardest()) - 1)));
    }
  }
}

TEST(LevelGraderTest, CountsTheValuesTriedAsWork) {
  // Three values in the first blank across, and then two lone blanks.
  EXPECT_EQ(Grade("1_5_1_9?-4?=5,3_5_4_4?/2?=2")->work, 5);
  // The other board tries 2, 4 and 9 in its first blank: 3 + 1 + 1 = 5.
  EXPECT_EQ(Grade("1_1_1_3+5?=8")->work, 1);
}

TEST(LevelGraderTest, GivesUpBeyondItsLimitAndOnTwoSolutions) {
  // Across, the shared blank may be 3 or 6, and down 3 or 5; just the crossing settles it as 3.
  EXPECT_FALSE(Grade("1_5_1_3?+6?=9,1_5_4_3?+5?=8", Technique::Line));
  EXPECT_TRUE(Grade("1_5_1_3?+6?=9,1_5_4_3?+5?=8", Technique::Crossing));
  EXPECT_FALSE(Grade("1_1_1_2?+3?=5"));
}

}  // namespace
}  // namespace sumweave
