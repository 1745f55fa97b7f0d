// Writes the four level files. The shipped ones come from the default seed:
//
//   sumweave-levelgen assets/AssetBundles/common/gamelevel
//
// With --report, prints what the files in a folder ask of the player (see report.h); with --survey, what
// they offer beyond their rules (see survey.h).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "common/number_text.h"
#include "common/split_util.h"
#include "levelgen/generator.h"
#include "levelgen/report.h"
#include "levelgen/survey.h"

namespace sumweave::levelgen {
namespace {

constexpr std::uint64_t kDefaultSeed = 1;

// The file's text; absent, with a message, when a recipe asks too much.
std::optional<std::string> MakeLevelFile(const FilePlan& plan, std::uint64_t seed) {
  Generator generator(seed);
  std::string text;
  int level = 0;
  for (const Recipe& recipe : plan.levels) {
    const auto levelString = generator.MakeLevel(plan.modeType, ++level, recipe);
    if (!levelString) {
      fmt::print(stderr, "Found no level {} for mode {}: its recipe asks too much.\n", level, plan.modeType);
      return std::nullopt;
    }
    text += *levelString + '\n';
  }
  return text;
}

// Each file draws from its own dice, so they are made side by side; only then can a level that two files
// share be found.
bool WriteLevelFiles(const std::filesystem::path& root, std::uint64_t seed) {
  const auto plans = PlanLevelFiles();
  std::vector<std::optional<std::string>> texts(plans.size());
  {
    std::vector<std::jthread> makers;
    for (std::size_t i = 0; i < plans.size(); ++i)
      makers.emplace_back([&, i] { texts[i] = MakeLevelFile(plans[i], seed); });
  }
  std::set<std::string> boards;
  for (const auto& text : texts) {
    if (!text) return false;
    for (const auto& [level, levelString] : SplitUtil::SplitLevelAsset(*text)) {
      if (!boards.insert(std::string(levelString.substr(levelString.rfind(';')))).second) {
        fmt::print(stderr, "Two files share the level {}.\n", levelString);
        return false;
      }
    }
  }

  for (std::size_t i = 0; i < plans.size(); ++i) {
    const auto path = root / plans[i].bundle / fmt::format("levelconfig{}.txt", plans[i].modeType);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary);
    if (error || !(file << *texts[i] << std::flush)) {
      fmt::print(stderr, "Cannot write {}.\n", path.string());
      return false;
    }
    fmt::print("{}: {} levels\n", path.string(), plans[i].levels.size());
  }
  return true;
}

// Prints what the files in a folder ask of the player, and draws the work per level if asked to.
int Report(std::span<char*> arguments) {
  const auto files = arguments.empty() ? std::nullopt : GradeLevelFiles(arguments[0]);
  if (!files) return EXIT_FAILURE;
  fmt::print("{}", SummariseGrades(*files));
  if (arguments.size() < 2) return EXIT_SUCCESS;
  std::ofstream chart(arguments[1], std::ios::binary);
  if (!(chart << ChartWork(*files) << std::flush)) {
    fmt::print(stderr, "Cannot write {}.\n", arguments[1]);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

int Run(std::span<char*> arguments) {
  if (!arguments.empty() && std::string_view(arguments[0]) == "--report") return Report(arguments.subspan(1));
  if (arguments.size() == 2 && std::string_view(arguments[0]) == "--survey")
    return PrintSurvey(arguments[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
  const auto seed = arguments.size() == 2 ? ParseUInt64(arguments[1]) : kDefaultSeed;
  if (arguments.empty() || arguments.size() > 2 || arguments[0][0] == '-' || !seed) {
    fmt::print(stderr,
               "Usage: sumweave-levelgen OUTPUT_FOLDER [SEED]\n"
               "       sumweave-levelgen --report LEVEL_FOLDER [CHART.svg]\n"
               "       sumweave-levelgen --survey LEVEL_FOLDER\n");
    return EXIT_FAILURE;
  }
  return WriteLevelFiles(arguments[0], *seed) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace sumweave::levelgen

int main(int argc, char** argv) { return sumweave::levelgen::Run(std::span(argv, argc).subspan(1)); }
