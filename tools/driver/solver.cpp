#include "driver/solver.h"

#include "driver/driver.h"
#include "engine/core/stage.h"
#include "game/frame/scene_controller.h"
#include "puzzle/game_const.h"
#include "screens/play/board/board_base.h"

namespace sumweave {
namespace {

// In seconds. The longest wait is a battle's, through its matchmaking and its countdown.
constexpr double kPatience = 20;
constexpr double kSettleTime = 0.2;
constexpr int kMovesToMakeRoom = 8;

bool IsReachable(const Component& view) {
  const Node& node = view.GetNode();
  return PressTargetAt(node.LocalToWorld(node.LocalRect().Center())) == &node;
}

// A tile that makes one of the blank's lines wrong, tried on a copy of the game.
const NumData* FindWrongTile(const History& history, Vec2Int blank) {
  for (size_t index = 0; const NumData* tile : history.NumList()) {
    const auto copy = History::GetHistory(history.ToString());
    if (copy->NumTakeUp(copy->GetCell(blank), copy->NumList()[index++]).result == PutResult::Invaild)
      return tile;
  }
  return nullptr;
}

// Makes one move at a time, as a player who knows the answers would.
class Solver {
 public:
  Solver(Driver& driver, const BoardBase& board) : m_Driver(driver), m_Board(board) {}

  // False when something is in the way. Wrong tiles go home first, so that no put can complete a wrong line.
  bool Move() {
    if (const CellData* wrong = FindBlank(true)) return TakeBack(*wrong);
    const CellData* empty = FindBlank(false);
    return empty && Fill(*empty);
  }

 private:
  const CellData* FindBlank(bool holdsTile) const {
    const History& history = *m_Board.GetHistory();
    for (const Vec2Int pos : history.WaitNumList()) {
      const CellData* blank = history.GetCell(pos);
      if (!blank->IsVaild() && (blank->NowNum() != nullptr) == holdsTile) return blank;
    }
    return nullptr;
  }

  const CellItem& ViewOf(const CellData& cell) const { return *m_Board.m_CellGrid->GetCellItem(cell.Pos()); }
  Vec2 CenterOf(const Component& view) const { return m_Driver.CenterOf(view.GetNode()); }

  bool TakeBack(const CellData& blank) {
    if (!IsReachable(ViewOf(blank))) return false;
    const Vec2 from = CenterOf(ViewOf(blank));
    Carry(from, {from.x, static_cast<float>(TheDevice().Facts().screenSize.y - 1)});
    return !blank.NowNum();
  }

  bool Fill(const CellData& blank) {
    const auto tiles = m_Board.GetHistory()->NumList();
    const auto answer = std::ranges::find_if(
        tiles, [&](const NumData* tile) { return tile->IsUseful() && tile->Value() == blank.Value(); });
    if (answer == tiles.end()) return false;
    const NumItem& tile = m_Board.m_NumRegion->GetNumItem(**answer);
    const CellItem& cell = ViewOf(blank);

    if (m_Board.SelectedCell() != &blank && IsReachable(cell)) m_Driver.Tap(CenterOf(cell));
    if (!IsReachable(tile)) return false;
    if (m_Board.SelectedCell() == &blank) {
      m_Driver.Tap(CenterOf(tile));
    } else {
      // The tutorial's last cell takes no taps.
      Carry(CenterOf(tile),
            CenterOf(cell) + Vec2{0, GameConst::NumItemUpHeight / TheStage().UnitsPerPixel()});
    }
    return blank.NowNum() != nullptr;
  }

  void Carry(Vec2 from, Vec2 to) {
    m_Driver.Down(from);
    m_Driver.Move(to);
    m_Driver.Wait(kSettleTime);
    m_Driver.Up();
  }

  Driver& m_Driver;
  const BoardBase& m_Board;
};

}  // namespace

const BoardBase* FindBoard() {
  const Node* node = TheStage().Root().Find("m_BoardRegion");
  const BoardBase* board = node ? node->Get<BoardBase>() : nullptr;
  return board && board->GetHistory() ? board : nullptr;
}

std::optional<std::string> SolveLevel(Driver& driver) {
  const SceneController& scenes = SceneController::Instance();
  if (Input::Get().IsPressed()) return "the pointer is down";

  for (double waited = 0; waited < kPatience; waited += kSettleTime) {
    if (!scenes.IsInGame() && scenes.CurrentScene() != GameScene::Guide) return "no level is on screen";
    if (Engine::Get().IsPaused()) return "the app is paused, or under an ad";
    const BoardBase* board = scenes.IsInBattleMatch() ? nullptr : FindBoard();
    if (board && board->State() == GameState::Over) return "the level is over";

    if (const auto resume = driver.FindTappable("m_ResumeBtn")) driver.Tap(resume->rect.Center());
    const bool hasMoved = board && board->State() == GameState::Start && Solver(driver, *board).Move();
    const bool isSolved = hasMoved && board->GetHistory()->IsSuccess();
    driver.Wait(kSettleTime);
    if (isSolved) return std::nullopt;
    if (hasMoved) waited = 0;
  }
  return "the board is out of reach";
}

std::optional<std::string> MakeMistake(Driver& driver) {
  // A put can only make a full line wrong. When wrong tiles left on the board keep every line from filling
  // up, a right move, which takes them home first, makes room.
  for (int move = 0; move < kMovesToMakeRoom; ++move) {
    const BoardBase* board = FindBoard();
    if (!board) return "no level is on screen";
    const History& history = *board->GetHistory();
    for (const Vec2Int pos : history.WaitNumList()) {
      const NumData* tile = history.GetCell(pos)->NowNum() ? nullptr : FindWrongTile(history, pos);
      if (!tile) continue;
      driver.Tap(driver.CenterOf(board->m_CellGrid->GetCellItem(pos)->GetNode()));
      driver.Tap(driver.CenterOf(board->m_NumRegion->GetNumItem(*tile).GetNode()));
      return std::nullopt;
    }
    if (history.GetFinishGoalNum().remainNum <= 1) break;
    // What is in the way of a move now, such as a closing dialog, is seldom in the way for long.
    Solver(driver, *board).Move();
    driver.Wait(kSettleTime);
  }
  return "no single put makes a line wrong";
}

}  // namespace sumweave
