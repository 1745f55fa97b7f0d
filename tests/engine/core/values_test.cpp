/*
 * Checks how preferences reach a fake storage and what survives a kill, a failed commit or a quit,
 * then the plain value helpers for random numbers, UTF-8 and colours. A change to a preference is
 * held until the frame's commit, so a Step() after it is what saves it. Setting `storage.failure`
 * makes commits fail, and `storage.values` shows what was really stored.
 */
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
  // No Step() follows, so this change is never committed and the relaunched game reads 1.
  Prefs().SetInt("Kept", 2);
  Kill();
  Launch();
  EXPECT_EQ(Prefs().GetInt("Kept"), 1);
  EXPECT_FALSE(Prefs().HasKey("Deleted"));
}

TEST_F(PreferencesTest, AFailedCommitIsReportedOnceAndRetried) {
  storage.failure = SaveTroubleCause::DiskFull;
  Prefs().SetInt("Coins", 7);
  // Several frames pass and each may retry, yet only one problem is logged. The idle time stays
  // within a second so that a sleeping loop cannot put off the retry.
  Wait(0.1);
  EXPECT_EQ(TakeProblems().size(), 1u);
  EXPECT_LE(engine->IdleSeconds(), 1);
  EXPECT_EQ(Prefs().Trouble()->cause, SaveTroubleCause::DiskFull);
  storage.failure = SaveTroubleCause::ReadOnly;
  Step();
  EXPECT_EQ(Prefs().Trouble()->cause, SaveTroubleCause::ReadOnly);
  storage.failure.reset();
  Step();
  EXPECT_EQ(storage.values.at("Coins"), PreferenceValue(std::int64_t{7}));
  EXPECT_FALSE(Prefs().Trouble());
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

TEST_F(PreferencesTest, AStoreDeletedFromUnderTheGameIsMadeAgainWhole) {
  Prefs().SetInt("Old", 1);
  Step();
  storage.values.clear();
  storage.failure = SaveTroubleCause::FolderGone;
  Prefs().SetInt("New", 2);
  Step();
  EXPECT_EQ(storage.remakes, 1);
  // The commit at hand holds only "New". Writing just that to the remade store would lose "Old",
  // so everything is written.
  EXPECT_EQ(storage.values, (PreferenceMap{{"New", std::int64_t{2}}, {"Old", std::int64_t{1}}}));
  EXPECT_FALSE(Prefs().Trouble());

  // At quit it is looked for even when nothing changed.
  storage.values.clear();
  storage.failure = SaveTroubleCause::FolderGone;
  engine->Quit();
  EXPECT_EQ(storage.remakes, 2);
  EXPECT_EQ(storage.values.size(), 2u);
  EXPECT_FALSE(Prefs().LeftUnsaved());
}

TEST_F(PreferencesTest, AQuitTellsWhatItCouldNotSave) {
  Prefs().SetInt("Coins", 1);
  Step();
  storage.failure = SaveTroubleCause::ReadOnly;
  Prefs().SetInt("Coins", 7);
  // Set and then deleted, the key is still one unsaved change, because the storage holds the old
  // 1. It is listed once.
  Prefs().DeleteKey("Coins");
  Prefs().SetString("Board", "x");
  Step();
  TakeProblems();
  engine->Quit();
  const std::optional<UnsavedChanges>& unsaved = Prefs().LeftUnsaved();
  ASSERT_TRUE(unsaved);
  EXPECT_EQ(unsaved->trouble.cause, SaveTroubleCause::ReadOnly);
  EXPECT_THAT(unsaved->keys, testing::ElementsAre("Board", "Coins"));
  EXPECT_EQ(unsaved->keptIn, std::nullopt);

  // Once the disk takes it again, the quit's own retry saves all.
  Relaunch();
  Prefs().SetInt("Coins", 8);
  Step();
  TakeProblems();
  storage.failure.reset();
  engine->Quit();
  EXPECT_FALSE(Prefs().LeftUnsaved());
  EXPECT_EQ(storage.values.at("Coins"), PreferenceValue(std::int64_t{8}));
}

TEST_F(PreferencesTest, AValueOfAnotherTypeOrRangeGivesTheFallback) {
  // Put in storage before the relaunch, which reads them. Text is not parsed as a number, 1 << 40
  // does not fit an int, 1e300 does not fit a float, and a number is not turned into text.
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
  // The upper end is left out, so -1 to 2 gives three values. An empty range gives its lower end,
  // and the widest one has a span that does not itself fit an int.
  for (int i = 0; i < 100; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Utf8Test, RoundTripsAndReplacesWhatIsMalformed) {
  EXPECT_EQ(DecodeUtf8("aéあ😀"), U"aéあ😀");
  EXPECT_EQ(EncodeUtf8(U"aéあ😀"), "aéあ😀");
  // Each malformed byte gives one replacement character: two for the overlong pair, two for the
  // sequence cut short, while the z between them is kept.
  EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE3\x81"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(ColorTest, ParsesOnlyHexForms) {
  // In the short form each digit is doubled, f80 to FF8800. With eight digits the last two are the
  // alpha.
  EXPECT_EQ(Color::Parse("#f80"), Color::Hex(0xFF8800));
  EXPECT_EQ(Color::Parse("#21857900"), Color::Hex(0x218579, 0));
  for (const char* bad : {"", "#", "218579", "#21857", "#21857g"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

}  // namespace
}  // namespace sumweave
