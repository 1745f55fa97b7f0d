#include <climits>

#include "engine/core/color.h"
#include "engine/core/utf8.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, AKillLosesOnlyTheUnfinishedFrame) {
  Prefs().SetInt("Kept", 1);
  Prefs().SetString("Deleted", "x");
  Step();
  Prefs().DeleteKey("Deleted");
  Step();
  Prefs().SetInt("Kept", 2);
  Kill();
  Launch();
  EXPECT_EQ(Prefs().GetInt("Kept"), 1);
  EXPECT_FALSE(Prefs().HasKey("Deleted"));
}

TEST_F(PreferencesTest, AFailedCommitIsReportedOnceAndRetried) {
  storage.isFull = true;
  Prefs().SetInt("Coins", 7);
  Wait(0.1);
  EXPECT_EQ(TakeProblems().size(), 1u);
  EXPECT_LE(engine->IdleSeconds(), 1);
  storage.isFull = false;
  Step();
  EXPECT_EQ(storage.values.at("Coins"), PreferenceValue(std::int64_t{7}));
}

TEST_F(PreferencesTest, AValueOfAnotherTypeOrRangeGivesTheFallback) {
  storage.values = {{"Text", "12"}, {"Huge", std::int64_t{1} << 40}, {"Real", 1e300}};
  Relaunch();
  EXPECT_EQ(Prefs().GetInt("Text", 3), 3);
  EXPECT_EQ(Prefs().GetInt("Huge", 3), 3);
  EXPECT_EQ(Prefs().GetFloat("Real", 3), 3);
  EXPECT_EQ(Prefs().GetString("Huge", "none"), "none");
}

TEST(RandomTest, IsTheSameEverywhereAndStaysInRange) {
  Random random(0);
  EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAF);
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Utf8Test, RoundTripsAndReplacesWhatIsMalformed) {
  EXPECT_EQ(DecodeUtf8("aéあ😀"), U"aéあ😀");
  EXPECT_EQ(EncodeUtf8(U"aéあ😀"), "aéあ😀");
  EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE3\x81"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(ColorTest, ParsesOnlyHexForms) {
  EXPECT_EQ(Color::Parse("#f80"), Color::Hex(0xFF8800));
  EXPECT_EQ(Color::Parse("#21857900"), Color::Hex(0x218579, 0));
  for (const char* bad : {"", "#", "218579", "#21857", "#21857g"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

}  // namespace
}  // namespace sumweave
