/*
 * Times a board's parse, its winning put with the saving that follows, and its restore from saved
 * text, on the biggest level of three shipped files. LargestLevel scans those files before each
 * timed loop and hands over the level's text, from which the benchmarks build their board. File
 * reading thus stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include "common/split_util.h"
#include "engine/core/files.h"
#include "puzzle/board/history.h"
#include "support/test_rig.h"

namespace sumweave {
namespace {

// The shipped level with the most cells.
std::string LargestLevel() {
  const TestRig rig;
  std::string largest;
  std::size_t mostCells = 0;
  for (const std::string file :
       {"mainlevel/levelconfig20002", "dailylevel/levelconfig20003", "battlelevel/levelconfig20004"}) {
    for (const auto& [level, text] :
         SplitUtil::SplitLevelAsset(ReadAsset("AssetBundles/common/gamelevel/" + file + ".txt").value())) {
      const std::size_t cells = History::GetConfig(level, text, false)->CellDic().size();
      // A tie keeps the level met first, so the order of the files above can decide.
      if (cells <= mostCells) continue;
      mostCells = cells;
      largest = text;
    }
  }
  return largest;
}

// Budget: 100 µs.
void ParseLargestLevel(benchmark::State& state) {
  const std::string text = LargestLevel();
  for (auto _ : state) benchmark::DoNotOptimize(History::GetConfig(1, text, false));
}
BENCHMARK(ParseLargestLevel)->Unit(benchmark::kMicrosecond);

// The winning put, which has most to judge and to write, and the take-down that allows the next. Budget: 20
// µs.
void PutAndSaveOnLargestBoard(benchmark::State& state) {
  const auto board = History::GetConfig(1, LargestLevel(), false);
  for (const Vec2Int pos : board->WaitNumList()) {
    CellData* blank = board->GetCell(pos);
    const auto isAnswer = [&](const NumData* tile) {
      return tile->IsUseful() && tile->Value() == blank->Value();
    };
    // Relies on the level having a useful tile of the right value for every waiting cell.
    board->NumTakeUp(blank, *std::ranges::find_if(board->NumList(), isAnswer));
  }
  CellData* blank = board->GetLastStep();
  for (auto _ : state) {
    // The take-down is an argument, so it runs before the put and yields the very tile to put
    // back: each iteration leaves the cell filled for the next.
    benchmark::DoNotOptimize(board->NumTakeUp(blank, board->NumTakeDown(blank).numData));
    board->SortNum();
    benchmark::DoNotOptimize(board->IsSuccess());
    benchmark::DoNotOptimize(board->ToString());
  }
}
BENCHMARK(PutAndSaveOnLargestBoard)->Unit(benchmark::kMicrosecond);

void RestoreLargestBoard(benchmark::State& state) {
  const std::string saved = History::GetConfig(1, LargestLevel(), false)->ToString();
  for (auto _ : state) benchmark::DoNotOptimize(History::GetHistory(saved));
}
BENCHMARK(RestoreLargestBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sumweave
