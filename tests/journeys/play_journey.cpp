/*
 * Carries out the steps that play tests share: it writes a save, launches into Home or a level,
 * and touches the board. The launchers write the save before the app starts, then wait until the
 * scene or board is ready. Touches work in window pixels, which CellAt, TileOf and Below work out
 * from the live board, so a level must be on screen first. Steps that can't go on abandon the test
 * at the caller's line.
 */
#include "journeys/play_journey.h"

#include "driver/solver.h"
#include "engine/core/stage.h"
#include "game/daily/daily_challenge_manager.h"
#include "game/economy/player_module.h"
#include "game/levels/level_manager.h"
#include "puzzle/board/history.h"
#include "puzzle/game_const.h"
#include "screens/play/board/board_base.h"

namespace sumweave {
namespace {

constexpr double kRestTime = 0.6;

}  // namespace

// The current level is the one after the last win: 5 wins give "20001_6,20002_1".
void PlayJourney::WriteProgress(int levelsWon) {
  WriteSave({{"nuvo_privacy_policy_shown", 1},
             {"HasGuided", "1"},
             {"TotalCompleteNum", levelsWon},
             {"MainCompleteNum1", levelsWon},
             {"CurrentLevel1", fmt::format("20001_{},20002_1", levelsWon + 1)}});
}

void PlayJourney::LaunchHome(int levelsWon, Caller caller) {
  WriteProgress(levelsWon);
  Launch(caller);
  WaitForHome(caller);
}

void PlayJourney::WaitForHome(Caller caller) {
  WaitForScene("Home", caller);
  WaitFor("m_HomeBar", caller);
  Wait(0.5);
}

void PlayJourney::GoHomeFromWin(Caller caller) {
  WaitFor("m_NextBtn", caller);
  // The rating dialog doesn't follow every win, so it gets 3 s to appear before the check, and
  // would otherwise cover the back button.
  Wait(3);
  if (HasPopup("RateDialog")) Tap("m_CloseBtn", caller);
  Tap("m_BackBtn", caller);
  WaitForHome(caller);
}

void PlayJourney::LaunchIntoLevel(int level, Caller caller) {
  // The tutorial's last page leads to the current level without passing Home and its announcements.
  WriteProgress(level - 1);
  // Must follow WriteProgress, which marks the tutorial as finished.
  WriteSave({{"HasGuided", "0"}});
  Relaunch(0, caller);
  for (const char* button : {"m_SkipBtn", "m_ConfirmBtn", "m_NewGameBtn"}) Tap(button, caller);
  WaitForPlay(caller);
}

void PlayJourney::LaunchIntoTodaysChallenge(Caller caller) {
  WriteProgress(5);
  WriteSave({{"HasGuided", "0"}});
  Launch(caller);
  for (const char* button : {"m_SkipBtn", "m_ConfirmBtn"}) Tap(button, caller);
  // Waits for the button without tapping it, since that would start a relax level.
  WaitFor("m_NewGameBtn", caller);
  PlayerModule::Instance().EnterDailyLevel(DailyChallengeManager::Instance().GetTodayData().dayData,
                                           EnterCode::kDailyFromCalendar);
  WaitForPlay(caller);
}

void PlayJourney::LaunchIntoLevelTwo(Caller caller) {
  // Each line gives its first cell, a direction (1 runs right, 4 down) and its sum, with "?" after
  // a blank. 1_5_4_7+1?=8? runs down from (1, 5), so its 1 lies at (1, 3) and its 8 at (1, 1),
  // where the bottom line names the 8 again.
  constexpr std::string_view kLevelTwo =
      "20001;2;10001;1_5_1_7-3=4?,1_1_1_8?+1=9,1_5_4_7+1?=8?,5_5_4_4?+5?=9";
  LaunchIntoLevel(2, caller);
  // The board is written while the app is dead, and the second launch leaves that key alone, so it
  // finds the board as its game in progress.
  Kill();
  WriteSave({{LevelManager::GetHistoryKey(GameConst::RelaxModeType),
              History::GetConfig(2, kLevelTwo, false)->ToString()}});
  LaunchIntoLevel(2, caller);
}

void PlayJourney::WaitForPlay(Caller caller) {
  // There may be no board at all while the scene loads.
  WaitUntil([] { return FindBoard() && FindBoard()->State() == GameState::Start; }, "a level to start",
            caller);
  Wait(1);
}

void PlayJourney::Solve(Caller caller) {
  if (const auto obstacle = SolveLevel(*driver)) Abandon("The level was not solved: " + *obstacle, caller);
}

Vec2 PlayJourney::CellAt(Vec2Int pos) const {
  return driver->CenterOf(FindBoard()->m_CellGrid->GetCellItem(pos)->GetNode());
}

Vec2 PlayJourney::TileOf(int value, Caller caller) {
  for (const SeenNode& tile : FindAll("/NumItem")) {
    // Skips tiles that are already in use. Of equal tiles, the first one found will do.
    const NumData& data = *tile.node->Get<NumItem>()->Data();
    if (data.IsUseful() && data.Value() == value) return tile.rect.Center();
  }
  Abandon(fmt::format("The tray has no {}", value), caller);
}

Vec2 PlayJourney::Below(Vec2Int pos) const {
  // The height is in stage units and has to become pixels. Window y grows downward, so adding it
  // lowers the pointer.
  return CellAt(pos) + Vec2{0, GameConst::NumItemUpHeight / TheStage().UnitsPerPixel()};
}

void PlayJourney::PutByTap(int value, Vec2Int pos, Caller caller) {
  // The cell comes first: the tap on the tile fills the selected cell.
  driver->Tap(CellAt(pos));
  driver->Tap(TileOf(value, caller));
  Wait(kRestTime);
}

void PlayJourney::PutByDrag(int value, Vec2Int pos, Caller caller) {
  Carry(TileOf(value, caller), Below(pos));
}

void PlayJourney::Carry(Vec2 from, Vec2 to) {
  driver->Down(from);
  driver->Move(to);
  // Holds the tile long enough to rise to its carrying height before it is let go.
  Wait(GameConst::NumUpTime * 2);
  driver->Up();
  Wait(kRestTime);
}

void PlayJourney::PutWrong(Caller caller) {
  if (const auto obstacle = MakeMistake(*driver)) Abandon("No wrong put was made: " + *obstacle, caller);
}

std::string PlayJourney::CellText(Vec2Int pos) const {
  const Node& cell = FindBoard()->m_CellGrid->GetCellItem(pos)->GetNode();
  for (const SeenNode& seen : driver->Nodes()) {
    if (seen.text && seen.node->IsInside(cell)) return *seen.text;
  }
  return "";
}

std::vector<int> PlayJourney::Tray() const {
  std::vector<SeenNode> labels = driver->Nodes();
  std::erase_if(labels,
                [](const SeenNode& seen) { return !seen.text || !seen.node->GetInParents<NumItem>(); });
  std::ranges::sort(labels, {}, [](const SeenNode& seen) {
    // Rounding keeps a row together: tiles at 99.8 and 100.2 both count as 100, and x then orders
    // them.
    return std::pair(std::round(seen.rect.min.y), seen.rect.min.x);
  });
  std::vector<int> values;
  for (const SeenNode& label : labels) values.push_back(std::stoi(*label.text));
  return values;
}

std::vector<std::string> PlayJourney::LevelTwoBlanks() const {
  using namespace LevelTwo;
  return {CellText(kOne), CellText(kFour), CellText(kFive), CellText(kEight)};
}

}  // namespace sumweave
