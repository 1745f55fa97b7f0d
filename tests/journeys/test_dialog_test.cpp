/*
 * Reaches the hidden test dialog from the home screen and checks that what is entered there takes
 * effect in the game. The app version given at launch decides whether the entrance exists, and a
 * run of quick taps on it opens the dialog. The later tests go through LaunchHome and OpenDialog,
 * then type into its inputs or tap its buttons, and compare the dialog's texts with the state of
 * the game's managers.
 */
#include "game/economy/consumable_manager.h"
#include "game/economy/player_module.h"
#include "game/frame/status_manager.h"
#include "journeys/play_journey.h"

namespace sumweave {
namespace {

// A launch as "1.0.0" shows no entrance, one with this version does.
constexpr char kTestBuild[] = "1.0.1";

class TestDialogJourney : public PlayJourney {
 protected:
  // Both the version and the progress must be in place before Launch. The progress makes the game
  // open on the home screen; a fresh install goes to the guide.
  void LaunchHome(std::string version) {
    options.appVersion = std::move(version);
    WriteProgress(3);
    Launch();
    WaitForScene("Home");
    WaitFor("m_RelaxModeBtn");
  }

  // Taps 0.4 s apart still count as one run.
  void TapEntrance(int times) {
    for (int i = 0; i < times; ++i) {
      Tap("m_TestBtn");
      Wait(0.4);
    }
  }

  // Five taps switch the test mode on, and only the next one opens the dialog.
  void OpenDialog() {
    TapEntrance(HomeUI_kTestTapNum);
    TapEntrance(1);
    WaitForPopup("ZCheatDialog");
  }

  // Replaces what the input holds.
  void Enter(std::string_view input, std::string_view text) {
    Tap(input);
    // Sixteen is more than the longest text these tests type, "20001-99999" with 11 characters, so
    // nothing of an earlier entry is left in front of the new one.
    for (size_t i = 0; i < 16; ++i) driver->PressKey(Key::Backspace);
    driver->Type(std::string(text));
  }
  // Typing changes only the text shown; the value is checked and taken when the edit ends.
  void EndEdit() { driver->PressKey(Key::Enter); }

  static constexpr int HomeUI_kTestTapNum = 5;
};

TEST_F(TestDialogJourney, IsOutOfReachOutsideATestBuild) {
  LaunchHome("1.0.0");
  EXPECT_FALSE(Sees("m_TestBtn"));
  // Where the entrance would be, a tap does nothing.
  const Vec2 emblem = WaitFor("Logo").rect.Center() + Vec2{0, -200};
  // Eight taps, 0.2 s apart, are more than the six that open the dialog in a test build.
  for (int i = 0; i < 8; ++i) {
    driver->Tap(emblem);
    Wait(0.2);
  }
  Wait(1);
  EXPECT_TRUE(driver->Popups().empty());
}

TEST_F(TestDialogJourney, OpensAfterFiveQuickTapsOnTheEmblemOfATestBuild) {
  LaunchHome(kTestBuild);
  // Eight taps in all, but the pause splits them into two runs of four, so the mode stays off. The
  // single tap after them is the fifth of the second run and switches it on.
  TapEntrance(4);
  Wait(1.5);
  TapEntrance(4);
  EXPECT_FALSE(Sees("m_TestModeObj"));
  TapEntrance(1);
  EXPECT_EQ(Text("m_TestModeObj"), "TEST");
  EXPECT_TRUE(driver->Popups().empty());

  TapEntrance(1);
  WaitForPopup("ZCheatDialog");
  Shot("test_dialog");
  Tap("m_CloseBtn");
  WaitForNoPopup();

  // The entrance stays open only until the app ends.
  Relaunch();
  WaitForScene("Home");
  WaitFor("m_TestBtn");
  EXPECT_FALSE(Sees("m_TestModeObj"));
}

TEST_F(TestDialogJourney, JumpsToALevelThatExistsAndNamesWhatItCannotRead) {
  LaunchHome(kTestBuild);
  OpenDialog();
  // The first has no number after the dash and the second has no dash, so neither can be read. The
  // third reads well but names a level that does not exist, hence the other message.
  for (const auto& [input, toast] : std::vector<std::pair<std::string, std::string>>{
           {"20001-x", "Error str: 20001-x"},
           {"20001", "Error str: 20001"},
           {"20001-99999", "Error Level: 20001-99999"},
       }) {
    Enter("m_JumpLevelInput", input);
    Tap("m_JumpLevelBtn");
    Wait(0.3);
    EXPECT_THAT(Texts(), testing::Contains(toast)) << input;
    EXPECT_TRUE(HasPopup("ZCheatDialog"));
  }
  Enter("m_JumpLevelInput", "20001-15");
  Tap("m_JumpLevelBtn");
  WaitForPlay();
  EXPECT_EQ(Text("m_TitleText"), "Level 15");
}

TEST_F(TestDialogJourney, TheClockOffsetTakesFourDigitsWithinItsBounds) {
  LaunchHome(kTestBuild);
  OpenDialog();
  Enter("m_HourInput", "12a");
  EXPECT_EQ(Text("m_HourInput"), "12");
  EndEdit();
  EXPECT_EQ(StatusManager::TimeTest_Hour(), 12);

  // 25 is refused and the field goes back to 12, the last value taken; 24 is still accepted.
  Enter("m_HourInput", "25");
  EndEdit();
  EXPECT_EQ(Text("m_HourInput"), "12");
  Enter("m_HourInput", "24");
  EndEdit();
  EXPECT_EQ(StatusManager::TimeTest_Hour(), 24);

  // The fifth digit is not taken in. The 1234 that remains is out of bounds when the edit ends, so
  // the field returns to 0.
  Enter("m_DayInput", "12345");
  EXPECT_EQ(Text("m_DayInput"), "1234");
  EndEdit();
  EXPECT_EQ(Text("m_DayInput"), "0");

  EXPECT_EQ(Text("m_TimeTestText"), "TimeTest:\nFalse");
  Tap("m_TimeTestBtn");
  EXPECT_EQ(Text("m_TimeTestText"), "TimeTest:\nTrue");
}

TEST_F(TestDialogJourney, ItsShortcutsWriteThroughToTheGame) {
  LaunchHome(kTestBuild);
  OpenDialog();
  ConsumableManager& wallet = ConsumableManager::Instance();
  // Read before the taps, because the checks below are on the gain: 100 coins and 3 hints.
  const int coins = wallet.GetCurrencyNum(CurrencyType::Coin);
  const int hints = wallet.GetPropNum(PropType::Hint);
  Tap("m_AddCoinBtn");
  Tap("m_AddPropBtn");
  Tap("m_RemoveTicketBtn");
  Wait(0.5);
  EXPECT_EQ(wallet.GetCurrencyNum(CurrencyType::Coin), coins + 100);
  EXPECT_EQ(wallet.GetPropNum(PropType::Hint), hints + 3);
  EXPECT_EQ(wallet.GetHeartNum(HeartType::Ticket), 0);
  // With none left, it does nothing.
  Tap("m_RemoveTicketBtn");
  EXPECT_EQ(wallet.GetHeartNum(HeartType::Ticket), 0);

  Tap("m_LevelConfigBtn");
  EXPECT_EQ(Text("m_LevelConfigText"), "ShowLevelConfig\nTrue");
  EXPECT_TRUE(StatusManager::IsShowLevelConfig());
  EXPECT_EQ(Text("m_ResetGuideText"), "IsGuided: True");
  Tap("m_ResetGuideBtn");
  EXPECT_EQ(Text("m_ResetGuideText"), "IsGuided: False");

  Tap("m_CloseBtn");
  WaitForNoPopup();
  // The reset guide has to outlast the process: in spite of the progress in the save, the game now
  // opens on the guide and not on the home screen.
  Relaunch();
  WaitForScene("Guide");
}

}  // namespace
}  // namespace sumweave
