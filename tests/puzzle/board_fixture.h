/*
 * Gives board tests a board built from equation lines, with moves named by position and value
 * instead of by cell and tile.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/board/history.h"
#include "support/engine_test.h"

namespace sumweave {

// 5 + [5] = [10] from (1, 3), crossed at (3, 3) by 9 - [5] = 4.
inline constexpr std::string_view kCrossLines = "1_3_1_5+5?=10?,3_5_4_9-5?=4";

// A board, and moves on it by position and value.
class BoardFixture : public EngineTest {
 protected:
  void Build(std::string_view lines) {
    board = History::GetConfig(1, "20001;0;10001;" + std::string(lines), false);
    ASSERT_TRUE(board) << lines;
  }

  PutOutcome Put(Vec2Int pos, int value) {
    // Takes the first free tile of that value; with none left, the test is marked as failed but
    // goes on with an empty outcome.
    for (NumData* tile : board->NumList()) {
      if (tile->IsUseful() && tile->Value() == value) return board->NumTakeUp(board->GetCell(pos), tile);
    }
    ADD_FAILURE() << "no free tile " << value;
    return {};
  }

  std::vector<int> Tray() const {
    std::vector<int> values;
    for (const NumData* tile : board->NumList()) values.push_back(tile->Value());
    return values;
  }

  std::shared_ptr<History> board;
};

}  // namespace sumweave
