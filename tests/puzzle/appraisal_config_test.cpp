/*
 * Checks the ratio text that AppraisalConfig gives for a win, by the time taken and the level
 * type, and how a ratio is written.
 */
#include "puzzle/appraisal_config.h"

#include "common/number_text.h"
#include "puzzle/board/history.h"
#include "puzzle/records/level_record.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using AppraisalTest = EngineTest;

TEST_F(AppraisalTest, FasterWinsAndHarderLevelsRankHigher) {
  const struct {
    int levelType;
    int seconds;
    double lowest;
    double highest;
  } cases[] = {
      {10001, 151, 80, 84},    {10001, 150, 84.01, 88},   {10001, 120, 88.01, 92},  {10001, 61, 92.01, 96},
      {10001, 31, 96.01, 99},  {10001, 30, 99.01, 99.99}, {10001, 0, 99.01, 99.99}, {10004, 181, 80, 84},
      {10004, 180, 84.01, 88}, {10005, 70, 99.01, 99.99},
  };
  for (const auto& [levelType, seconds, lowest, highest] : cases) {
    // The equation has nine blanks of 1 and one of 9, so ten tiles. The paired times, such as 150
    // and 151 seconds, sit on either side of a bracket's edge.
    const auto tenTiles = History::GetConfig(
        1, fmt::format("20001;0;{};1_1_1_1?+1?+1?+1?+1?+1?+1?+1?+1?=9?", levelType), false);
    LevelRecord record(*tenTiles, 1);
    record.UpdateTime(seconds);
    const std::string text = AppraisalConfig::GetRatio(*tenTiles, record);
    // The last character is the percent sign, which ParseDouble must not get.
    EXPECT_THAT(ParseDouble(text.substr(0, text.size() - 1)),
                testing::Optional(testing::AllOf(testing::Ge(lowest), testing::Le(highest))))
        << levelType << " in " << seconds;
  }
}

TEST_F(AppraisalTest, ShowsHundredthsOnlyWhenThereAreAny) {
  std::set<std::string> texts;
  // Ratios are in hundredths of a percent, so 8400 is written as 84%.
  for (int i = 0; i < 50; ++i)
    texts.insert(AppraisalConfig{.MinRatio = 8399, .MaxRatio = 8401}.GetRandomRatio());
  EXPECT_THAT(texts, testing::UnorderedElementsAre("83.99%", "84%", "84.01%"));
}

}  // namespace
}  // namespace sumweave
