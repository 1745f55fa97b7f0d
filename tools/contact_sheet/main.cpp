/*
 * Command line tool that renders the sheets to PNG files. Main reads the options and makes a
 * temporary data folder, and DrawSheets launches the app there and hides its normal root.
 * Photograph then builds one sheet at a time in the overlay, lets it run, saves it and takes it
 * down. The first error ends the run, and pictures already written stay.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "app/command_line.h"
#include "contact_sheet/sheet.h"
#include "driver/driver.h"
#include "engine/core/stage.h"

namespace sumweave {
namespace {

constexpr char kUsage[] = R"(Usage: sumweave-contact-sheet --out DIR [--size 1080x1920]

Draws all art and every piece of the widget kit with the game's renderer, into PNG files in DIR.
)";

bool Photograph(Driver& driver, const Sheet& sheet, const std::filesystem::path& file) {
  Node& root = TheStage().Overlay().Assemble(sheet.name, [&](Node& node) { sheet.build(node.Stretch()); });
  // Two frames more, so that nothing still counts as changing its size.
  driver.Wait(sheet.seconds + 2 * Driver::kFrame);
  const bool isSaved = driver.Shot(file);
  // Taken down even when saving failed, and before the next sheet is built, so that no two sheets
  // overlap.
  root.Destroy();
  return isSaved;
}

// Returns what went wrong, if anything did.
std::optional<std::string> DrawSheets(const DriverOptions& options, const std::filesystem::path& outDir) {
  const Opened<Driver> driver = Driver::Launch(options);
  if (!driver.value) return driver.error;
  TheStage().Root().SetActive(false);

  for (const std::vector<Sheet>& sheets : {KitSheets(), ArtSheets()}) {
    for (const Sheet& sheet : sheets) {
      const std::filesystem::path file = outDir / (sheet.name + ".png");
      if (!Photograph(*driver.value, sheet, file)) return "Can't write " + file.string();
      fmt::print("{}\n", file.string());
    }
  }
  return std::nullopt;
}

int Main(std::span<const char* const> arguments) {
  std::filesystem::path outDir;
  std::optional<Vec2Int> size = Vec2Int{1080, 1920};
  CommandLine commandLine;
  commandLine.AddOption("--out", [&](std::string_view value) { return !(outDir = value).empty(); });
  commandLine.AddOption("--size",
                        [&](std::string_view value) { return (size = ParseScreenSize(value)).has_value(); });
  // A `--size` that can't be parsed leaves `size` empty, so the `*size` further down counts on
  // Read reporting a mistake whenever a callback returns false.
  std::optional<std::string> mistake = commandLine.Read(arguments);
  if (!mistake && outDir.empty()) mistake = "--out is required";
  if (mistake) {
    fmt::print(stderr, "sumweave-contact-sheet: {}\n{}", *mistake, kUsage);
    return kUsageError;
  }

  // The app needs somewhere to save; what it leaves there is of no use.
  std::error_code ignored;
  // An error here needs no message of its own: if the folder is missing, mkdtemp fails too and the
  // failure set below is reported.
  std::filesystem::create_directories(outDir, ignored);
  std::string dataDir = outDir / "data-XXXXXX";
  std::optional<std::string> failure = "Can't write in " + outDir.string();
  // mkdtemp writes the name it chose over the X's in place, so dataDir holds the real path from
  // here on.
  if (mkdtemp(dataDir.data())) {
    failure = DrawSheets({.dataDir = dataDir, .size = *size, .language = "en"}, outDir);
    // The driver is local to DrawSheets, so the app has ended by the time its folder is removed.
    std::filesystem::remove_all(dataDir, ignored);
  }
  if (failure) fmt::print(stderr, "sumweave-contact-sheet: {}\n", *failure);
  return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace sumweave

int main(int argc, char* argv[]) { return sumweave::Main({argv + 1, argv + argc}); }
