/*
 * Breaks the disk under a running game and checks both what the player is told and what the save
 * holds afterwards. The tests launch first, then set an error on the shared disk object or delete
 * the data folder, and make a move so that there is something to write. The notice on screen
 * follows the outcome of those writes, so it is checked after each change of the disk. Problems
 * that a test provokes on purpose are collected with TakeProblems, and a second launch shows which
 * tiles survived.
 */
#include <cerrno>
#include <filesystem>

#include "engine/core/engine.h"
#include "journeys/play_journey.h"
#include "support/failing_disk.h"

namespace sumweave {
namespace {

using testing::ElementsAre;

using namespace LevelTwo;

// The failing disk is the first base, so it is constructed before the journey and destroyed after
// it: a game that still runs at tear-down has a disk to write to.
class SaveTroubleJourney : public WithFailingDisk, public PlayJourney {
 protected:
  std::filesystem::path File(std::string_view name) const { return dataDir.Path() / name; }
};

TEST_F(SaveTroubleJourney, ThePlayerIsToldWhileSavingFailsAndAQuitKeepsTheTilesForTheNextLaunch) {
  LaunchIntoLevelTwo();
  PutByTap(1, kOne);
  EXPECT_FALSE(Sees(kSaveNotice));

  // The 1 went in while the disk worked; the 4 is the first change that cannot be written.
  disk.Fail(ENOSPC);
  PutByTap(4, kFour);
  EXPECT_EQ(Text(kSaveNotice), "Progress can't be saved: the disk is full. The game keeps trying.");
  EXPECT_FALSE(CanTap(kSaveNotice));
  // Only the error changes here, with no tile put, so the new wording has to come from a retry
  // made during the wait.
  disk.Fail(EROFS);
  Wait(1.5);
  EXPECT_EQ(Text(kSaveNotice), "Progress can't be saved: the disk is read-only. The game keeps trying.");
  Shot("save_failing");

  // Retried while the game runs: once the disk takes it, the notice goes.
  disk.Heal();
  WaitUntil([&] { return !Sees(kSaveNotice); }, "the notice to go");
  // Fails once more, so that the quit below finds the 5 still unwritten.
  disk.Fail(ENOSPC);
  PutByTap(5, kFive);
  WaitFor(kSaveNotice);
  TakeProblems();

  driver->Quit();
  // A reference into the engine's preferences, so everything it tells is checked before Kill.
  const std::optional<UnsavedChanges>& unsaved = Engine::Get().Prefs().LeftUnsaved();
  ASSERT_TRUE(unsaved);
  EXPECT_EQ(unsaved->trouble.cause, SaveTroubleCause::DiskFull);
  EXPECT_THAT(unsaved->keys, testing::Contains("LevelHistory_20001"));
  EXPECT_EQ(unsaved->keptIn, File("prefs.db.pending").string());
  Kill();

  disk.Heal();
  LaunchIntoLevel(2);
  // The 5 never reached prefs.db before the quit, so it comes back by way of the pending file,
  // which must be gone after this launch. The last blank was never filled.
  EXPECT_THAT(LevelTwoBlanks(), ElementsAre("1", "4", "5", ""));
  EXPECT_FALSE(std::filesystem::exists(File("prefs.db.pending")));
  EXPECT_FALSE(Sees(kSaveNotice));
}

TEST_F(SaveTroubleJourney, TheNoticeStandsBesideTheDialogThatPromisesASavedBoard) {
  LaunchIntoTodaysChallenge();

  disk.Fail(ENOSPC);
  Tap("m_BackBtn");
  WaitForPopup("DailyExitDialog");
  Wait(1);
  const SeenNode notice = WaitFor("SaveNotice");
  const SeenNode dialog = WaitFor("DailyExitDialog/m_Content");
  EXPECT_TRUE(notice.rect.Intersection(dialog.rect).IsEmpty());
  Shot("daily_leave_unsaved");
  TakeProblems();
  disk.Heal();
}

TEST_F(SaveTroubleJourney, TheNoticeHidesNoTabNameAndNoButton) {
  // Looks the notice up on each call, because it may stand elsewhere on another screen.
  const auto hides = [&](const SeenNode& node) {
    return !WaitFor("SaveNotice").rect.Intersection(node.rect).IsEmpty();
  };
  // Returns the path of the first tappable node under the notice, or an empty string, so that a
  // failure names the button. Nodes whose path contains "except" are passed over. The test for an
  // empty "except" is needed because find("") matches at 0 in every path, which would pass over
  // every node.
  const auto hidesAButton = [&](std::string_view except) {
    for (const SeenNode& node : driver->Nodes()) {
      if (node.isTappable && (except.empty() || node.path.find(except) == std::string::npos) && hides(node))
        return node.path;
    }
    return std::string();
  };
  LaunchIntoLevelTwo();
  disk.Fail(ENOSPC);
  PutByTap(1, kOne);
  EXPECT_EQ(hidesAButton(""), "");

  // On the home screen the tabs take touches through it, and their names stay in sight.
  Tap("m_BackBtn");
  WaitForScene("Home");
  Wait(1);
  EXPECT_EQ(hidesAButton("Bar"), "");
  EXPECT_EQ(FindAll("m_HomeBarText").size(), 3);
  for (const SeenNode& name : FindAll("m_HomeBarText")) EXPECT_FALSE(hides(name)) << *name.text;

  // On a page, which reaches the foot of the screen, it leaves the title bar's round button.
  Tap("m_ProfileBtn");
  WaitForPopup("ProfilePanel");
  Wait(1);
  EXPECT_EQ(hidesAButton(""), "");
  Tap("m_CloseBtn");
  WaitForNoPopup();
  Wait(1);
  EXPECT_EQ(hidesAButton("Bar"), "");
  TakeProblems();
  disk.Heal();
}

TEST_F(SaveTroubleJourney, ADataFolderDeletedInPlayIsMadeAgainWithTheWholeSave) {
  LaunchIntoLevelTwo();
  PutByTap(1, kOne);
  // This also takes away the 1, which was saved earlier. Writing just the latest change would
  // bring back only the 4, so the 1 after the relaunch shows that the whole save was written
  // again.
  std::filesystem::remove_all(dataDir.Path());
  PutByTap(4, kFour);
  EXPECT_TRUE(std::filesystem::exists(File("prefs.db")));
  EXPECT_THAT(TakeProblems(), ElementsAre(testing::HasSubstr("was deleted while the game ran")));
  EXPECT_FALSE(Sees(kSaveNotice));
  Kill();

  LaunchIntoLevel(2);
  EXPECT_THAT(LevelTwoBlanks(), ElementsAre("1", "4", "", ""));
}

}  // namespace
}  // namespace sumweave
