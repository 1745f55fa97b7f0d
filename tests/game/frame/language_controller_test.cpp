/*
 * Checks dates, countdowns, table lookups and translated labels for a chosen language. The device
 * language is set first and the game relaunched, so each controller under test starts from that
 * setting. The last test writes its own language files and then switches the language while a
 * label is on screen.
 */
#include "game/frame/language_controller.h"

#include <fstream>

#include "engine/ui/label.h"
#include "game/frame/localized_label.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

class LanguageTest : public EngineTest {
 protected:
  // Fetches the singleton after the relaunch, so the reference belongs to the new run; calling
  // this again may leave earlier references stale.
  LanguageController& Speaking(std::string code) {
    device.facts.language = std::move(code);
    Relaunch();
    return LanguageController::Instance();
  }
};

TEST_F(LanguageTest, FollowsTheDeviceAndFallsBackToEnglish) {
  const DateTime date(2026, 3, 5);
  EXPECT_EQ(Speaking("zh").GetMonthDateString(date), "March 5");
  EXPECT_EQ(Speaking("de").GetMonthDateString(date), "März 5");
  EXPECT_EQ(Speaking("ja").GetMonthDateString(date), "3月 5日");
}

TEST_F(LanguageTest, CountdownsNeverShowLessThanAMinute) {
  const LanguageController& language = Speaking("en");
  // Shows the two largest units and drops the rest: 1 day, 3 hours and 59 minutes reads "1d 03h".
  // Anything under a minute, even a negative span, reads "0h 01m".
  for (const auto& [span, text] : {std::pair{TimeSpan(1, 3, 59, 0), "1d 03h"},
                                   {TimeSpan(0, 23, 59, 59), "23h 59m"},
                                   {TimeSpan(0, 2, 5, 0), "2h 05m"},
                                   {TimeSpan(0, 0, 0, 30), "0h 01m"},
                                   {TimeSpan(-2, 0, 0, 0), "0h 01m"}}) {
    EXPECT_EQ(language.ToTimeStr(span), text);
  }
}

TEST_F(LanguageTest, NumbersOutsideTheirTablesHaveNoText) {
  const LanguageController& language = Speaking("en");
  EXPECT_EQ(language.GetLevelTypeText(10006), "Battle");
  for (const int number : {INT32_MIN, -1, 13, 10000, 11003}) {
    // Joins three lookups into one string, so text from any of them breaks the comparison with the
    // empty string.
    EXPECT_EQ(language.GetLevelTypeText(number) + language.GetMonthString(number) +
                  language.GetRankTipMessage(RankType::Battle, number),
              "");
  }
}

TEST_F(LanguageTest, LabelsFollowASwitchAndUntranslatedTermsStayEnglish) {
  assetsDir = dataDir;
  std::filesystem::create_directory(assetsDir / "Languages");
  // The first equals sign separates key from text, so the text "a = b" keeps its own.
  std::ofstream(assetsDir / "Languages/en.txt") << "sum = a = b\nyes = Yes\n";
  // Covers a line starting with a hash, which is skipped, a written backslash and n, which becomes
  // a line feed, and a carriage return, which is dropped. The key "sum" is left out so that its
  // lookup falls back to English.
  std::ofstream(assetsDir / "Languages/fr.txt") << "# yes = Non\nyes = Oui\\n!\r\n";
  LanguageController& language = Speaking("en");
  auto& label = TheStage().Root().AddChild("label").Add<Label>();
  label.GetNode().Add<LocalizedLabel>("yes");
  EXPECT_EQ(label.Text(), "Yes");

  language.SwitchLanguage(LanguageType::French);
  EXPECT_EQ(label.Text(), "Oui\n!");
  EXPECT_EQ(Translate("sum"), "a = b");
}

}  // namespace
}  // namespace sumweave
