/*
 * Drives the profile and the collection from Home, and checks that edits, resets and won cups show
 * where they should. Dialogs are given time to open before they are touched, and waited out before
 * the next step. The name and avatar are checked again after a relaunch, so they must come from
 * the save, and the reset is checked against a game left in progress.
 */
#include "engine/ui/label.h"
#include "game/daily/daily_challenge_manager.h"
#include "game/daily/daily_month_data.h"
#include "game/rank/player_manager.h"
#include "journeys/play_journey.h"

namespace sumweave {
namespace {

using testing::ElementsAre;

class ProfileJourney : public PlayJourney {
 protected:
  void OpenProfile(Caller caller = Caller::current()) {
    Tap("m_ProfileBtn", caller);
    WaitForPopup("ProfilePanel", caller);
    Wait(1);
  }

  // The year headers of the collection's open page.
  std::vector<std::string> Years() const {
    std::vector<std::string> years;
    for (const SeenNode& seen : FindAll("m_YearText")) {
      for (const Node* child : seen.node->Children()) {
        if (const auto* label = child->Get<Label>()) years.push_back(label->Text());
      }
    }
    return years;
  }

  // The figures of the first level type: games, wins, win rate, best and average time.
  std::vector<std::string> EasyFigures() const {
    // Takes the first five values, as those of later level types follow them. A value without text
    // still adds an empty string, so that the others keep their places.
    std::vector<std::string> texts;
    for (const SeenNode& seen : FindAll("Value")) {
      if (texts.size() < 5) texts.push_back(seen.text.value_or(""));
    }
    return texts;
  }
};

TEST_F(ProfileJourney, ANewNameAndAvatarAreKeptAcrossALaunch) {
  WriteProgress(10);
  Launch();
  WaitForHome();
  OpenProfile();
  Tap("m_ChangeNameBtn");
  WaitForPopup("ChangeNameDialog");
  Wait(0.6);
  Tap("m_NameInput");
  // More presses than the default name has characters, so that nothing of it is left in front of
  // the new one.
  for (int i = 0; i < 16; ++i) driver->PressKey(Key::Backspace);
  // The space and the underscore are dropped on the way in, while the accented and Korean letters
  // stay: the name becomes "Zoë한글".
  driver->Type("Zoë 한_글");
  driver->PressKey(Key::Enter);
  Wait(0.2);
  Shot("profile_name");
  Tap("m_ConfirmBtn");
  WaitUntil([this] { return !HasPopup("ChangeNameDialog"); }, "the name dialog to close");
  EXPECT_EQ(Text("m_NameText"), "Zoë한글");

  Tap("m_ChangeAvatarBtn");
  WaitForPopup("ChangeAvatarDialog");
  Wait(0.6);
  const std::vector<SeenNode> avatars = FindAll("ChangeAvatarItem");
  ASSERT_GE(avatars.size(), 6u);
  // The sixth item is the avatar with ID 5, as the IDs count from 0.
  driver->Tap(avatars[5].rect.Center());
  Wait(0.2);
  Shot("profile_avatars");
  Tap("m_ConfirmBtn");
  WaitUntil([this] { return !HasPopup("ChangeAvatarDialog"); }, "the avatar dialog to close");

  Relaunch();
  WaitForHome();
  EXPECT_EQ(PlayerManager::Instance().MasterPlayer()->AvatarID, 5);
  OpenProfile();
  EXPECT_EQ(Text("m_NameText"), "Zoë한글");
  Shot("profile");
  const std::vector<SeenNode> tabs = FindAll("ProfileBarItem");
  ASSERT_EQ(tabs.size(), 3u);
  driver->Tap(tabs[1].rect.Center());
  Wait(0.5);
  Shot("profile_daily");
  driver->Tap(tabs[2].rect.Center());
  Wait(0.5);
  Shot("profile_battle");
  Tap("m_CloseBtn");
  Wait(1);
  Tap("m_RankBtn");
  WaitForPopup("RankPanel");
  Wait(1);
  // The board's pinned row must show the new name too, not just the profile.
  EXPECT_THAT(Text("m_RankMasterItem/m_UserContent/Who/m_NameText"), "Zoë한글");
}

// A level of the first layout: (1, 3) takes the 1.
constexpr Vec2Int kFirstBlank{1, 3};

TEST_F(ProfileJourney, AStatisticsResetKeepsTheGameInProgress) {
  LaunchIntoLevelTwo();
  PutByTap(1, kFirstBlank);
  Tap("m_BackBtn");
  WaitForHome();
  OpenProfile();
  // A level that was begun counts as a game before it is won or lost.
  EXPECT_EQ(EasyFigures().front(), "1");

  Tap("m_ResetBtn");
  WaitForPopup("ConfirmClearDataDialog");
  Wait(0.6);
  Shot("profile_reset");
  Tap("m_ConfirmBtn");
  WaitUntil([this] { return !HasPopup("ConfirmClearDataDialog"); }, "the dialog to close");
  EXPECT_THAT(EasyFigures(), ElementsAre("0", "0", "0%", "--:--", "--:--"));
  Tap("m_CloseBtn");
  Wait(1);

  // The button resumes the game instead of starting another, so the 1 put before the reset must
  // still be in its cell.
  Tap("m_RelaxModeBtn");
  WaitForPlay();
  EXPECT_EQ(CellText(kFirstBlank), "1");
  Solve();
  WaitFor("m_NextBtn");
}

TEST_F(ProfileJourney, CupsAndBadgesAreListedByYearAndAWonCupShowsLarge) {
  WriteProgress(30);
  Launch();
  WaitForHome();
  // Wins a cup without playing a month of challenges. It has to happen before the panel opens and
  // reads the states.
  DailyChallengeManager::Instance().GetCupMonthList()[2]->MonthState = DailyMonthState::Passed;
  Tap("m_CollectionBtn");
  WaitForPopup("CollectionPanel");
  Wait(1);
  Shot("collection_cups");
  std::vector<std::string> years = Years();
  EXPECT_THAT(years, ElementsAre("2026", "2025"));
  // The months run backward from March, so index 2 is January and index 3, December, belongs to
  // the year before. That is why there are two year headers.
  const std::vector<SeenNode> months = FindAll("MonthCupItem/m_MonthText");
  ASSERT_GE(months.size(), 4u);
  EXPECT_EQ(months[0].text, "March");
  EXPECT_EQ(months[3].text, "December");

  // A cup that isn't won doesn't open. Only the one at index 2, marked as passed above, shows
  // large.
  driver->Tap(FindAll("MonthCupItem/m_Btn")[0].rect.Center());
  Wait(1);
  EXPECT_FALSE(HasPopup("CollectionShowPanel"));
  driver->Tap(FindAll("MonthCupItem/m_Btn")[2].rect.Center());
  WaitForPopup("CollectionShowPanel");
  Wait(0.6);
  Shot("collection_cup");
  Tap("m_ContinueBtn");
  WaitUntil([this] { return !HasPopup("CollectionShowPanel"); }, "the cup to go back");

  Wait(0.5);
  // The large cup must be out of the way by now, or the tap would not reach the tab.
  ASSERT_TRUE(FindAll("ModeBarItem").back().isTappable);
  driver->Tap(FindAll("ModeBarItem").back().rect.Center());
  Wait(1);
  Shot("collection_badges");
  // The badges go back less far than the cups, so a single year is listed.
  EXPECT_THAT(Years(), ElementsAre("2026"));
  EXPECT_TRUE(Sees("Badge/m_BadgeUI"));
  EXPECT_EQ(Text("BattleMonthItem/m_MonthText"), "March");
}

}  // namespace
}  // namespace sumweave
