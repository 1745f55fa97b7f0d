#include "levelgen/report.h"

#include <algorithm>
#include <map>
#include <numeric>

#include <fmt/format.h>

#include "common/split_util.h"
#include "engine/core/files.h"
#include "levelgen/board_puzzle.h"
#include "levelgen/recipe.h"
#include "puzzle/game_const.h"

namespace sumweave::levelgen {
namespace {

using namespace GameConst;

constexpr int kLevelsPerDailyBand = 1000;

// A kind of level: a mode and, within it, a level type or a daily band.
struct Kind {
  int modeType = 0;
  int grade = 0;

  auto operator<=>(const Kind&) const = default;
};

Kind KindOf(int modeType, const GradedLevel& level) {
  if (modeType == DailyModeType) return {modeType, (level.level - 1) / kLevelsPerDailyBand + 1};
  return {modeType, GetLevelType(modeType, level.levelType, level.level)};
}

std::string NameOf(const Kind& kind) {
  static const std::map<int, std::string_view> kModes{{RelaxModeType, "relax"},
                                                      {ExpertModeType, "expert"},
                                                      {DailyModeType, "daily"},
                                                      {BattleModeType, "battle"}};
  static const std::map<int, std::string_view> kGrades{
      {EasyLevelType, "easy"},    {MediumLevelType, "medium"}, {HardLevelType, "hard"},
      {HardLevelType1, "harder"}, {ExpertLevelType, "expert"}, {BattleLevelType, ""}};
  const auto mode = kModes.at(kind.modeType);
  if (kind.modeType == DailyModeType) return fmt::format("{} band {}", mode, kind.grade);
  const auto grade = kGrades.contains(kind.grade) ? kGrades.at(kind.grade) : "?";
  return grade.empty() ? std::string(mode) : fmt::format("{} {}", mode, grade);
}

// The value below which `share` of them lie.
int Percentile(std::vector<int> values, int percent) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[(values.size() - 1) * percent / 100];
}

std::string Spread(const std::vector<int>& values) {
  return fmt::format("{} / {} / {}", Percentile(values, 50), Percentile(values, 90), Percentile(values, 100));
}

double MeanWork(const GradedFile& file, int first, int last) {
  double sum = 0;
  int count = 0;
  for (const GradedLevel& level : file.levels) {
    if (level.level < first || level.level > last) continue;
    sum += level.grade.work;
    ++count;
  }
  return count == 0 ? 0 : sum / count;
}

}  // namespace

std::optional<std::vector<GradedFile>> GradeLevelFiles(const std::filesystem::path& root) {
  std::vector<GradedFile> files;
  for (const FilePlan& plan : PlanLevelFiles()) {
    const auto path = root / plan.bundle / fmt::format("levelconfig{}.txt", plan.modeType);
    const auto text = ReadFile(path);
    if (!text) {
      fmt::print(stderr, "Cannot read {}.\n", path.string());
      return std::nullopt;
    }
    GradedFile& file = files.emplace_back(GradedFile{plan.modeType});
    for (const auto& [number, levelString] : SplitUtil::SplitLevelAsset(*text)) {
      const auto board = History::GetConfig(number, levelString, false);
      const auto puzzle = board ? PuzzleOf(*board) : std::nullopt;
      const auto grade = puzzle ? GradePuzzle(*puzzle) : std::nullopt;
      if (!grade) {
        fmt::print(stderr, "Cannot solve level {} of {}.\n", number, path.string());
        return std::nullopt;
      }
      file.levels.push_back({number, board->LevelType(), static_cast<int>(board->NumList().size()), *grade});
    }
  }
  return files;
}

std::string SummariseGrades(const std::vector<GradedFile>& files) {
  struct Figures {
    int levels = 0;
    std::vector<int> tiles, beyond, crossings, work;
    std::array<int, kTechniqueCount> placements{};
    std::array<int, kTechniqueCount> hardest{};
  };
  std::map<Kind, Figures> kinds;
  for (const GradedFile& file : files) {
    for (const GradedLevel& level : file.levels) {
      Figures& figures = kinds[KindOf(file.modeType, level)];
      ++figures.levels;
      figures.tiles.push_back(level.tiles);
      figures.beyond.push_back(level.grade.Beyond(Technique::LoneBlank));
      figures.crossings.push_back(level.grade.AtLeast(Technique::Crossing));
      figures.work.push_back(level.grade.work);
      ++figures.hardest[static_cast<int>(level.grade.Hardest())];
      for (int i = 0; i < kTechniqueCount; ++i) figures.placements[i] += level.grade.placements[i];
    }
  }

  std::string text =
      "| levels | tiles | placed at a lone blank | hardest technique: lone blank, line, crossing, carried, "
      "trial "
      "| beyond a lone blank | crossing or more | work |\n|---|---|---|---|---|---|---|\n";
  for (const auto& [kind, figures] : kinds) {
    const int placements = std::reduce(figures.placements.begin(), figures.placements.end());
    std::string hardest;
    for (int i = 0; i < kTechniqueCount; ++i)
      hardest += fmt::format("{}{}%", i == 0 ? "" : ", ",
                             (100 * figures.hardest[i] + figures.levels / 2) / figures.levels);
    text += fmt::format("| {} | {} | {}% | {} | {} | {} | {} |\n", NameOf(kind), Spread(figures.tiles),
                        placements == 0 ? 100 : (100 * figures.placements[0] + placements / 2) / placements,
                        hardest, Spread(figures.beyond), Spread(figures.crossings), Spread(figures.work));
  }
  text += "\nEach cell of three figures gives the median, the 90th percentile and the largest.\n\n";
  for (const GradedFile& file : files) {
    if (!IsMainMode(file.modeType)) continue;
    const double early = MeanWork(file, 100, 299);
    const double late = MeanWork(file, 800, 999);
    text += fmt::format(
        "- {}: levels 100 to 299 take {:.1f} work on average, levels 800 to 999 {:.1f}, {:.2f} times as "
        "much.\n",
        NameOf({file.modeType, 0}).substr(0, NameOf({file.modeType, 0}).find(' ')), early, late,
        early == 0 ? 0 : late / early);
  }
  return text;
}

std::string ChartWork(const std::vector<GradedFile>&) { return ""; }

}  // namespace sumweave::levelgen
