#pragma once

#include "journeys/journey.h"

namespace sumweave {

// The blanks of the board that `PlayJourney::LaunchIntoLevelTwo` plays, named after their answers:
//
//    7  -  3  = [4]
//    +           +
//   [1]         [5]
//    =           =
//   [8] +  1  =  9
namespace LevelTwo {
inline constexpr Vec2Int kOne{1, 3}, kFour{5, 5}, kFive{5, 3}, kEight{1, 1};
}  // namespace LevelTwo

// The words of the notice that stands while progress can't be saved.
inline constexpr char kSaveNotice[] = "SaveNotice/m_MessageText";

// The steps of journeys that play levels. A cell's position counts from (1, 1) at the lower left.
class PlayJourney : public Journey {
 public:
  // Prepares the save of a player who has accepted the privacy policy, finished the tutorial, and won so many
  // relax levels. The features that those unlock are still to be announced.
  void WriteProgress(int levelsWon);
  // Launches such a player, and waits until Home has come to rest.
  void LaunchHome(int levelsWon, Caller caller = Caller::current());
  void WaitForHome(Caller caller = Caller::current());
  // Launches such a player straight into the next relax level.
  void LaunchIntoLevel(int level, Caller caller = Caller::current());
  // Launches a player into today's challenge, entered from the tutorial's last page as the calendar would
  // enter it.
  void LaunchIntoTodaysChallenge(Caller caller = Caller::current());
  // Relax level 2 with the board of `LevelTwo` in place of the level file's, as a game in progress, so that
  // tests which name its cells and tiles outlast new level files.
  void LaunchIntoLevelTwo(Caller caller = Caller::current());

  // Waits until the board takes touches and its tiles have appeared.
  void WaitForPlay(Caller caller = Caller::current());
  // Finishes the level on screen, and returns as the last tile lands.
  void Solve(Caller caller = Caller::current());
  // From the level-complete page back to Home, once whatever followed the win has gone.
  void GoHomeFromWin(Caller caller = Caller::current());

  // In window pixels. A tile is the first in the tray that shows the value.
  Vec2 CellAt(Vec2Int pos) const;
  Vec2 TileOf(int value, Caller caller = Caller::current());
  // Where the pointer must be for a carried tile to be over the cell.
  Vec2 Below(Vec2Int pos) const;

  // Each returns when the board has come to rest.
  void PutByTap(int value, Vec2Int pos, Caller caller = Caller::current());
  void PutByDrag(int value, Vec2Int pos, Caller caller = Caller::current());
  void Carry(Vec2 from, Vec2 to);
  // Makes a line wrong, whatever the level, and returns in the frame of the put.
  void PutWrong(Caller caller = Caller::current());

  // What the player sees: empty for an empty or a paused cell.
  std::string CellText(Vec2Int pos) const;
  // In reading order.
  std::vector<int> Tray() const;
  // What the blanks of relax level 2 show, in the order 1, 4, 5, 8.
  std::vector<std::string> LevelTwoBlanks() const;
};

}  // namespace sumweave
