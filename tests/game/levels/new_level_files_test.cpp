#include <fstream>

#include "engine/core/files.h"
#include "game/levels/level_manager.h"
#include "game/levels/save_on_earlier_level_files.h"
#include "game/rules_test.h"

namespace sumweave {
namespace {

using namespace testing;
using namespace GamePlay;
using namespace GameConst;

constexpr std::array<std::pair<int, std::string_view>, 4> kLevelFiles{{{RelaxModeType, "mainlevel"},
                                                                       {ExpertModeType, "mainlevel"},
                                                                       {DailyModeType, "dailylevel"},
                                                                       {BattleModeType, "battlelevel"}}};

std::string LevelFilePath(int modeType, std::string_view bundle) {
  return fmt::format("AssetBundles/common/gamelevel/{}/levelconfig{}.txt", bundle, modeType);
}

// A part of a board's saved text: 6 for its cells, 7 for its lines.
std::string PartOf(const History& board, int part) {
  return SplitUtil::Split(board.ToString(), SplitChar::Level3, false).at(part);
}

// The shipped assets with other level files: each holds the same levels in reverse order, so that every
// level number names another board.
class NewLevelFilesTest : public RulesTest {
 protected:
  NewLevelFilesTest() {
    std::filesystem::copy(assetsDir, m_Assets.Path(), std::filesystem::copy_options::recursive);
    for (const auto& [modeType, bundle] : kLevelFiles) {
      const std::string text = ReadAsset(LevelFilePath(modeType, bundle)).value();
      auto lines = SplitUtil::SplitViews(text, '\n');
      std::ranges::reverse(lines);
      std::ofstream file(m_Assets.Path() / LevelFilePath(modeType, bundle),
                         std::ios::binary | std::ios::trunc);
      for (const std::string_view line : lines) file << line << '\n';
    }
  }

  // Launches on the saved store with the other level files.
  void LaunchOnNewFiles() {
    Close();
    for (const auto& [key, value] : kSaveOnEarlierLevelFiles)
      storage.values[std::string(key)] = std::string(value);
    assetsDir = m_Assets.Path();
    Launch();
    StartManagers();
  }

  static std::string_view Saved(std::string_view key) {
    return std::ranges::find(kSaveOnEarlierLevelFiles, key,
                             &std::pair<std::string_view, std::string_view>::first)
        ->second;
  }

  // The level string that the files in use give a mode's level.
  static std::string NewLevel(int modeType, int level) {
    const auto* file = std::ranges::find(kLevelFiles, modeType, &std::pair<int, std::string_view>::first);
    return SplitUtil::SplitLevelAsset(ReadAsset(LevelFilePath(modeType, file->second)).value_or(""))
        .at(level);
  }

 private:
  TemporaryFolder m_Assets;
};

TEST_F(NewLevelFilesTest, KeepGamesInProgressCurrentLevelsAndUsedDailyLevels) {
  LaunchOnNewFiles();
  for (const int modeType : {RelaxModeType, ExpertModeType, DailyModeType}) {
    SCOPED_TRACE(modeType);
    const std::string_view saved = Saved(LevelManager::GetHistoryKey(modeType));
    const HeldGame game = Enter(modeType);
    ASSERT_TRUE(game);
    EXPECT_EQ(game.history->ToString(), saved);
    EXPECT_EQ(game.record->State, LevelState::None);
    // The new files have another board under that number.
    const auto fresh =
        History::GetConfig(game.history->Level(), NewLevel(modeType, game.history->Level()), false);
    EXPECT_NE(PartOf(*fresh, 6), PartOf(*game.history, 6));
    PlayerModule::Instance().EnterHome(HomeBarType::Home);
  }
  Wait(1);
  for (const std::string_view key : {"CurrentLevel1", "DailyUsedList_1", "DailyUsedList_2"})
    EXPECT_EQ(Stored(key), Saved(key)) << key;

  // Once the game in progress is won, the next level comes from the new file.
  const HeldGame relax = Enter(RelaxModeType);
  Win(relax);
  Leave(relax, true);
  EXPECT_EQ(Stored("CurrentLevel1"), "20001_138,20002_58");
  EXPECT_EQ(PartOf(*Enter(RelaxModeType).history, 7),
            PartOf(*History::GetConfig(138, NewLevel(RelaxModeType, 138), false), 7));

  // And another day's challenge is drawn from the new file, among the levels of its band not used yet.
  const auto month = DailyChallengeManager::Instance().GetTodayData().monthData;
  const HeldGame daily = EnterDay(month->DayList[6]);
  EXPECT_THAT(daily.history->Level(), AllOf(Gt(1000), Le(2000), Ne(1821), Ne(1305)));
  EXPECT_EQ(PartOf(*daily.history, 6),
            PartOf(*History::GetConfig(0, NewLevel(DailyModeType, daily.history->Level()), false), 6));
  Wait(1);
  EXPECT_EQ(Stored("DailyUsedList_2"), fmt::format("1821,1305,{}", daily.history->Level()));
}

}  // namespace
}  // namespace sumweave
