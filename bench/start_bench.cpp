#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "common/json_fields.h"
#include "engine/platform/system/environment.h"
#include "game/levels/level_files.h"

namespace sumweave {
namespace {

// A flat object such as a store ledger or a remote configuration, of so many keys.
std::string FlatObject(int keys) {
  std::string text = "{";
  for (int key = 0; key < keys; ++key) text += fmt::format(R"({}"p{}":"{}")", key == 0 ? "" : ",", key, key);
  return text + "}";
}

void BM_ParseFlatObject(benchmark::State& state) {
  const std::string text = FlatObject(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ParseJson(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseFlatObject)
    ->Arg(30'000)
    ->Arg(60'000)
    ->Arg(200'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// What every launch spends on the shipped level files before the window opens.
void BM_CheckShippedLevelFiles(benchmark::State& state) {
  const std::filesystem::path assets = ProgramFolder() / "assets";
  for (auto _ : state) benchmark::DoNotOptimize(LevelFiles::CheckShippedFiles(assets));
}
BENCHMARK(BM_CheckShippedLevelFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sumweave
