#pragma once

#include "common/insertion_map.h"

namespace sumweave {

// The opponent's next step, which takes it one line further.
struct EnemyStep {
  float seconds = 0;
  bool hasError = false;  // it makes a wrong put on the way
};

// The simulated opponent of one battle. It never looks at the board: its errors are planned in advance, and
// its pace follows the intended outcome and the player's progress.
class EnemyData {
 public:
  EnemyData(bool isExpectWin, int totalFormulaNum);

  bool IsExpectWin() const { return m_IsExpectWin; }
  // For each planned error, the opponent's count of done lines when it comes, and whether it has come.
  const InsertionMap<int, bool>& ErrorDic() const { return m_ErrorDic; }

  // `masterNum` and `enemyNum` are the lines that the player and the opponent have done, of `totalNum`.
  EnemyStep GetNextSeconds(int masterNum, int enemyNum, int totalNum) const;
  // Keeps a step that is drawn again at the same count from repeating its error.
  void SetErrorDone(int enemyNum) { m_ErrorDic.Set(enemyNum, true); }

 private:
  void CreateErrorData(int totalFormulaNum);

  bool m_IsExpectWin;
  InsertionMap<int, bool> m_ErrorDic;
};

}  // namespace sumweave
