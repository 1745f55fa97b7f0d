#include "game/rules_test.h"
#include "support/damages.h"
#include "support/fuzzing.h"

namespace sumweave {
namespace {

using namespace GamePlay;
using namespace GameConst;

constexpr std::array kModes{RelaxModeType, ExpertModeType, DailyModeType, BattleModeType};

// What the rules tie to a key, and lose with it: the identity owns the boards and the rivals' names, each
// board its rivals, a record its saved game, and the time of the last play the day's, week's and season's
// state.
const std::map<std::string_view, std::vector<std::string_view>> kTies = {
    {"PlayerData", {"Battle_RankData", "Common_Total_RankData", "Common_Week_RankData", "UsedUIDList"}},
    {"Battle_RankData", {"UsedUIDList"}},
    {"Common_Total_RankData", {"UsedUIDList"}},
    {"Common_Week_RankData", {"UsedUIDList"}},
    {"LevelRecord_10001", {"LevelHistory_20001"}},
    {"LevelRecord_10003", {"LevelHistory_20002"}},
    {"DailyRecords", {"LevelHistory_20003"}},
    {"HeartCDData1", {"HeartData"}},
    {"LastPlayTime",
     {"Battle_RankData", "DayTaskDatas", "LastUpdate_Date_Battle", "NowSeasonID", "UsedUIDList"}},
};
// The analytics that wait to be sent, which tell of what happened at the launch.
constexpr std::string_view kEventCache = "nuvolo_event_cache_key";

bool IsTiedTo(std::string_view damaged, std::string_view other) {
  const auto ties = kTies.find(damaged);
  return other == kEventCache || (ties != kTies.end() && std::ranges::count(ties->second, other) > 0);
}

class DamagedStoreTest : public RulesTest,
                         public testing::WithParamInterface<PreferenceValue (*)(const PreferenceValue&)> {};

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStoreTest, testing::ValuesIn(Damages::kAll));

TEST_P(DamagedStoreTest, EveryModeStaysPlayableAndOnlyTheDamagedKeyIsLost) {
  StartWith(30);
  for (const int mode : kModes) PlayAndWin(mode);
  for (const int mode : kModes) Leave(Enter(mode), false);
  ConsumableManager::Instance().UseHeart(HeartType::Ticket, EnterCode::kBattleFromTab);
  const int coins = Coins();
  Close();

  const PreferenceMap healthy = storage.values;
  // What a launch makes of the save when nothing is damaged.
  Launch();
  StartManagers();
  Close();
  const PreferenceMap relaunched = storage.values;
  storage.values = healthy;

  for (const auto& [key, value] : healthy) {
    SCOPED_TRACE(key);
    storage.values = healthy;
    storage.values[key] = GetParam()(value);
    Launch();
    StartManagers();
    EXPECT_TRUE(key == "CurrencyData" || Coins() == coins);
    Close();
    for (const auto& [other, kept] : relaunched) {
      EXPECT_TRUE(other == key || IsTiedTo(key, other) || storage.values[other] == kept)
          << "also lost " << other;
    }
    storage.values = healthy;
    storage.values[key] = GetParam()(value);
    Launch();
    StartManagers();
    for (const int mode : kModes) {
      const HeldGame game = Enter(mode);
      ASSERT_TRUE(game) << mode;
      Win(game);
      EXPECT_EQ(game.record->State, LevelState::Success);
      Leave(game, true);
    }
    Kill();
  }
  Launch();
}

// Mangles one saved text at a time, deeper round by round, and plays every mode on what the game made of it.
TEST_F(RulesTest, MangledSavedTextsLeaveEveryModePlayable) {
  StartWith(30);
  for (const int mode : kModes) PlayAndWin(mode);
  for (const int mode : kModes) Leave(Enter(mode), false);
  Close();
  const PreferenceMap healthy = storage.values;
  std::vector<std::string> keys, texts;
  for (const auto& [key, value] : healthy) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      keys.push_back(key);
      texts.push_back(fmt::format("{}={}", key, *text));
    }
  }

  TextFuzzer fuzzer(texts);
  fuzzer.Run([&](const std::string& text) {
    // The key's name is the part before the first '=' that is one of them; a mangled name misses.
    const auto key =
        std::ranges::find_if(keys, [&](const std::string& name) { return text.starts_with(name + "="); });
    if (key == keys.end()) return false;
    storage.values = healthy;
    storage.values[*key] = text.substr(key->size() + 1);
    Launch();
    StartManagers();
    for (const int mode : kModes) {
      const HeldGame game = Enter(mode);
      EXPECT_TRUE(game) << text;
      if (!game) break;
      Win(game);
      EXPECT_EQ(game.record->State, LevelState::Success) << text;
      Leave(game, true);
    }
    Kill();
    return true;
  });
  Launch();
}

}  // namespace
}  // namespace sumweave
