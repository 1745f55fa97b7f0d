/*
 * Solves the levels in a folder's level files and turns the results into a Markdown table and an
 * SVG chart. GradeLevelFiles does the reading and solving, and its result feeds both
 * SummariseGrades and ChartWork, which work from those grades alone. Both group levels with KindOf
 * and label the groups with NameOf, so a kind means the same in the table and in the chart.
 * Percentile supplies the table's spreads, the chart's trend curves and the order of its legend.
 */
#include "levelgen/report.h"

#include <algorithm>
#include <cmath>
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

// Has to equal the band length that recipe.cpp uses for the daily file, or levels are reported
// under the wrong band.
constexpr int kLevelsPerDailyBand = 1000;

// A kind of level: a mode and, within it, a level type or a daily band.
struct Kind {
  int modeType = 0;
  // The level type, or in daily mode the band, counted from 1.
  int grade = 0;

  // Compares the mode first and then the grade, which makes a kind usable as a map key and sets
  // the order of the table's rows.
  auto operator<=>(const Kind&) const = default;
};

Kind KindOf(int modeType, const GradedLevel& level) {
  // Level numbers start at 1, so level 1000 gives 999 / 1000 + 1 = band 1 and level 1001 gives
  // band 2.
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
  // An unlisted mode throws here, while an unlisted grade merely shows as a question mark. A new
  // mode therefore needs an entry in kModes first.
  const auto mode = kModes.at(kind.modeType);
  if (kind.modeType == DailyModeType) return fmt::format("{} band {}", mode, kind.grade);
  const auto grade = kGrades.contains(kind.grade) ? kGrades.at(kind.grade) : "?";
  return grade.empty() ? std::string(mode) : fmt::format("{} {}", mode, grade);
}

// The value below which `share` of them lie.
int Percentile(std::vector<int> values, int percent) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // The index is rounded down: of 10 values, 50 percent picks index 4, the lower of the middle
  // two, 90 percent index 8, and 100 percent the largest.
  return values[(values.size() - 1) * percent / 100];
}

std::string Spread(const std::vector<int>& values) {
  return fmt::format("{} / {} / {}", Percentile(values, 50), Percentile(values, 90), Percentile(values, 100));
}

// Both ends of the range are included. Without a level in the range the mean is 0.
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

// Follows the plans for the mode and folder of each file, so the paths match those that the
// generator writes. One unreadable file or unsolved level makes the whole result absent; there is
// no partial report.
std::optional<std::vector<GradedFile>> GradeLevelFiles(const std::filesystem::path& root) {
  std::vector<GradedFile> files;
  for (const FilePlan& plan : PlanLevelFiles()) {
    const auto path = root / plan.bundle / fmt::format("levelconfig{}.txt", plan.modeType);
    const auto text = ReadFile(path);
    if (!text) {
      fmt::print(stderr, "Cannot read {}.\n", path.string());
      return std::nullopt;
    }
    // The reference holds only until the next file is added, since the vector may then move its
    // elements.
    GradedFile& file = files.emplace_back(GradedFile{plan.modeType});
    for (const auto& [number, levelString] : SplitUtil::SplitLevelAsset(*text)) {
      const auto board = History::GetConfig(number, levelString, false);
      const auto puzzle = board ? PuzzleOf(*board) : std::nullopt;
      // Without a limit the grader may go as far as trial, so a missing grade here means that the
      // board has no solution it can settle on, not that it was too dear.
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
      // The entry is created by the first level of its kind, so a kind in the map has at least one
      // level and can be divided by.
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
      "| kind | tiles | placed at a lone blank | hardest technique: lone blank, line, crossing, carried, "
      "trial "
      "| beyond a lone blank | crossing or more | work |\n|---|---|---|---|---|---|---|\n";
  for (const auto& [kind, figures] : kinds) {
    const int placements = std::reduce(figures.placements.begin(), figures.placements.end());
    std::string hardest;
    // Adding half the divisor rounds to the nearest percent: 2 levels of 3 give (200 + 1) / 3 =
    // 67. Each share is rounded alone, so a row may not add up to 100.
    for (int i = 0; i < kTechniqueCount; ++i)
      hardest += fmt::format("{}{}%", i == 0 ? "" : ", ",
                             (100 * figures.hardest[i] + figures.levels / 2) / figures.levels);
    // The cells follow the order of the heading above. Index 0 is Technique::LoneBlank, and a kind
    // with nothing to place counts as 100% rather than dividing by zero.
    text += fmt::format("| {} | {} | {}% | {} | {} | {} | {} |\n", NameOf(kind), Spread(figures.tiles),
                        placements == 0 ? 100 : (100 * figures.placements[0] + placements / 2) / placements,
                        hardest, Spread(figures.beyond), Spread(figures.crossings), Spread(figures.work));
  }
  text += "\nEach cell of three figures gives the median, the 90th percentile and the largest.\n\n";
  for (const GradedFile& file : files) {
    if (!IsMainMode(file.modeType)) continue;
    const double early = MeanWork(file, 100, 299);
    const double late = MeanWork(file, 800, 999);
    // Only the mode is wanted, so the name is cut at its first space, whatever NameOf makes of
    // grade 0.
    text += fmt::format(
        "- {}: levels 100 to 299 take {:.1f} work on average, levels 800 to 999 {:.1f}, {:.2f} times as "
        "much.\n",
        NameOf({file.modeType, 0}).substr(0, NameOf({file.modeType, 0}).find(' ')), early, late,
        early == 0 ? 0 : late / early);
  }
  return text;
}

namespace {

constexpr int kChartWidth = 960;
constexpr int kPanelHeight = 230;
constexpr int kMarginLeft = 56;
constexpr int kMarginRight = 150;
constexpr int kMarginTop = 34;
constexpr int kMarginBottom = 30;
// The ends of the work axis. Work outside them is drawn on the edge of the plot, and the grid
// values in Panel lie between them.
constexpr double kLeastWork = 4;
constexpr double kMostWork = 1200;
constexpr std::size_t kTrendHalfWidth = 8;  // levels of the same kind on either side

struct Series {
  std::string name;
  std::string colour;
  std::vector<std::pair<int, int>> points;  // level, work
};

// Daily bands index their colours from 1, so a further band needs a further colour. The views
// point into string literals and outlive the temporary array.
std::string_view ColourOf(const Kind& kind) {
  if (kind.modeType == DailyModeType)
    return std::array{"#3d8fd6", "#e8a33d", "#d9603b", "#8e44ad"}[kind.grade - 1];
  switch (kind.grade) {
    case EasyLevelType: return "#5cae4e";
    case MediumLevelType: return "#3d8fd6";
    case HardLevelType: return "#e8a33d";
    case HardLevelType1: return "#d9603b";
    default: return "#8e44ad";
  }
}

// A running median, so that the climb shows through the spread of single levels.
std::vector<std::pair<int, int>> Trend(const std::vector<std::pair<int, int>>& points) {
  std::vector<std::pair<int, int>> trend;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The window is cut short at the ends: the first point takes the median of up to 9 values, one
    // in the middle of 17. The test also keeps the unsigned subtraction from wrapping below 0.
    const std::size_t first = i < kTrendHalfWidth ? 0 : i - kTrendHalfWidth;
    const std::size_t last = std::min(points.size(), i + kTrendHalfWidth + 1);
    std::vector<int> work;
    for (std::size_t j = first; j < last; ++j) work.push_back(points[j].second);
    trend.emplace_back(points[i].first, Percentile(work, 50));
  }
  return trend;
}

std::string Panel(const GradedFile& file, std::string_view title, int top) {
  std::map<Kind, Series> series;
  int lastLevel = 1;
  for (const GradedLevel& level : file.levels) {
    const Kind kind = KindOf(file.modeType, level);
    Series& entry = series[kind];
    // Drops the mode, which the panel's title already gives: "daily band 2" becomes "band 2". In a
    // name without a space, npos + 1 wraps to 0 and the whole name stays.
    entry.name = NameOf(kind).substr(NameOf(kind).find(' ') + 1);
    entry.colour = ColourOf(kind);
    entry.points.emplace_back(level.level, std::max(level.grade.work, 1));
    lastLevel = std::max(lastLevel, level.level);
  }
  const int plotWidth = kChartWidth - kMarginLeft - kMarginRight;
  const int plotHeight = kPanelHeight - kMarginTop - kMarginBottom;
  // Level 1 lies on the left edge and the last level on the right one. The lower bound of 1 on the
  // divisor covers a file with a single level.
  const auto x = [&](int level) {
    return kMarginLeft + plotWidth * (level - 1.0) / std::max(lastLevel - 1, 1);
  };
  // The share runs from 0 at kLeastWork to 1 at kMostWork by logarithm, so equal ratios take equal
  // heights: work 69 lies about halfway between 4 and 1200. SVG counts y downwards, hence 1 -
  // share.
  const auto y = [&](double work) {
    const double share =
        std::log(std::clamp(work, kLeastWork, kMostWork) / kLeastWork) / std::log(kMostWork / kLeastWork);
    return top + kMarginTop + plotHeight * (1 - share);
  };

  std::string svg = fmt::format(R"(<text x="{}" y="{}" class="title">{}</text>)"
                                "\n",
                                kMarginLeft, top + 20, title);
  for (const int work : {10, 30, 100, 300, 1000}) {
    svg += fmt::format(
        R"(<line x1="{}" x2="{}" y1="{:.1f}" y2="{:.1f}" class="grid"/><text x="{}" y="{:.1f}" class="axis" text-anchor="end">{}</text>)"
        "\n",
        kMarginLeft, kMarginLeft + plotWidth, y(work), y(work), kMarginLeft - 6, y(work) + 4, work);
  }
  // A file of 999 levels is marked at 100 to 900, one of 4000 levels at each thousand.
  const int step = lastLevel > 1000 ? 1000 : 100;
  for (int level = step; level <= lastLevel; level += step) {
    svg += fmt::format(R"(<text x="{:.1f}" y="{}" class="axis" text-anchor="middle">{}</text>)"
                       "\n",
                       x(level), top + kPanelHeight - 10, level);
  }
  svg += fmt::format(R"(<text x="{}" y="{}" class="axis" text-anchor="end">work, on a log scale</text>)"
                     "\n",
                     kMarginLeft + plotWidth, top + 20);
  // The legend lists the kinds from the hardest down, as the curves lie.
  std::vector<const Series*> byWork;
  // The pointers stay good because the map is no longer changed from here on.
  for (const auto& [kind, entry] : series) byWork.push_back(&entry);
  std::ranges::sort(byWork, std::greater(), [](const Series* entry) {
    std::vector<int> work;
    for (const auto& point : entry->points) work.push_back(point.second);
    return Percentile(work, 50);
  });
  int legend = top + kMarginTop + 6;
  for (const Series* each : byWork) {
    const Series& entry = *each;
    // SVG paints in document order, so the dots come first and the trend of the same kind lies
    // over them.
    for (const auto& [level, work] : entry.points) {
      svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="1.6" fill="{}" fill-opacity="0.35"/>)",
                         x(level), y(work), entry.colour);
    }
    // Builds one unbroken path: M moves to the first point and each L draws a line on to the next.
    std::string path;
    for (const auto& [level, work] : Trend(entry.points))
      path += fmt::format("{}{:.1f},{:.1f}", path.empty() ? "M" : " L", x(level), y(work));
    svg += fmt::format(
        "\n"
        R"(<path d="{}" stroke="{}" class="trend"/>)"
        "\n",
        path, entry.colour);
    svg += fmt::format(
        R"(<rect x="{}" y="{}" width="14" height="4" fill="{}"/><text x="{}" y="{}" class="legend">{}</text>)"
        "\n",
        kChartWidth - kMarginRight + 16, legend, entry.colour, kChartWidth - kMarginRight + 36, legend + 6,
        entry.name);
    legend += 20;
  }
  return svg;
}

}  // namespace

// Stacks one panel for each listed mode found in the files. A missing mode leaves no gap, because
// `top` moves on only after a panel is drawn, and its final value is the height of the picture:
// three panels give 690.
std::string ChartWork(const std::vector<GradedFile>& files) {
  constexpr std::array kPanels{std::pair(RelaxModeType, "Relax: work per level"),
                               std::pair(ExpertModeType, "Expert: work per level"),
                               std::pair(DailyModeType, "Daily challenge: work per level, bands of 1000")};
  std::string body;
  int top = 0;
  for (const auto& [modeType, title] : kPanels) {
    const auto file = std::ranges::find(files, modeType, &GradedFile::modeType);
    if (file == files.end()) continue;
    body += Panel(*file, title, top);
    top += kPanelHeight;
  }
  // The doubled braces are how fmt writes a single brace, which the style rules need. The numbered
  // fields let the width and height be used more than once.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
      "\n<style>text {{ font-family: sans-serif; fill: #333; }} .title {{ font-size: 15px; font-weight: "
      "bold; }} "
      ".axis {{ font-size: 11px; fill: #777; }} .legend {{ font-size: 12px; }} .grid {{ stroke: #e4e4e4; }} "
      ".trend {{ fill: none; stroke-width: 2.2; }}</style>\n"
      R"(<rect width="{0}" height="{1}" fill="#fff"/>)"
      "\n{2}</svg>\n",
      kChartWidth, top, body);
}

}  // namespace sumweave::levelgen
