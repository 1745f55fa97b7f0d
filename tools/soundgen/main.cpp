// Synthesises the game's sound effects:  sumweave-soundgen assets/AssetBundles/common/audio/sound

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "soundgen/effects.h"
#include "soundgen/mastering.h"
#include "soundgen/wave_file.h"

// Stops at the first file that fails and leaves those already written in place. Existing files of
// the same name are overwritten.
int main(int argc, char** argv) {
  using namespace sumweave;
  if (argc != 2 || argv[1][0] == '-') {
    fmt::print(stderr,
               "Usage: sumweave-soundgen FOLDER\nWrites every sound effect into FOLDER, which must exist.\n");
    return EXIT_FAILURE;
  }
  for (const Effect& effect : AllEffects()) {
    const auto path = std::filesystem::path(argv[1]) / fmt::format("{}.wav", effect.name);
    std::ofstream file(path, std::ios::binary);
    file << EncodeWave(Render(effect));
    // Closing flushes what is still buffered, so it comes before the test. A failed open, write or
    // flush each leaves the stream in a failed state.
    file.close();
    if (!file) {
      fmt::print(stderr, "Cannot write {}\n", path.string());
      return EXIT_FAILURE;
    }
  }
  return EXIT_SUCCESS;
}
