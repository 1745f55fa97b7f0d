/*
 * Pins the time format, the operator signs and one worked example as literal values, so a change
 * in how they show fails here.
 */
#include "puzzle/game_const.h"

#include <gmock/gmock.h>

namespace sumweave {
namespace {

using namespace GameConst;
using testing::FieldsAre;

TEST(GameConstTest, TimesShowAsMinutesAndSeconds) {
  EXPECT_EQ(ToTimeStr(0, false), "--:--");
  // Minutes don't roll over into hours: 3725 = 62 * 60 + 5 shows as 62:05.
  EXPECT_EQ(ToTimeStr(-5, true), "00:00");
  EXPECT_EQ(ToTimeStr(59, false), "00:59");
  EXPECT_EQ(ToTimeStr(3725, false), "62:05");
}

TEST(GameConstTest, OnlyDivisionFollowsTheChosenStyleAndUnknownCodesShowNothing) {
  EXPECT_THAT(GetOperator(OperatorCode::kDivide, 1), FieldsAre(":", 7));
  EXPECT_EQ(GetOperator(OperatorCode::kTimes, 9).text, "×");
  // Code 4 fails here by its style, 3 or -1; codes 5 and -1 fail even with style 0.
  for (const auto& [code, style] : {std::pair(4, 3), std::pair(4, -1), std::pair(5, 0), std::pair(-1, 0)}) {
    EXPECT_THAT(GetOperator(code, style), FieldsAre(" ", 0));
  }
}

TEST(GameConstTest, AnExampleLooksSolvedFromItsFirstEqualsSignOn) {
  EXPECT_THAT(Sameples1[1], FieldsAre(true, OperatorCode::kDivide, 0));
  EXPECT_THAT(Sameples1[5], FieldsAre(true, OperatorCode::kEquals, 0));
  EXPECT_THAT(Sameples1[6], FieldsAre(false, 6, 3));
}

}  // namespace
}  // namespace sumweave
