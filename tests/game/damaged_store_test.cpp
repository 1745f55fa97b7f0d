#include "game/rules_test.h"

namespace sumweave {
namespace {

using namespace GamePlay;
using namespace GameConst;

constexpr std::array kModes{RelaxModeType, ExpertModeType, DailyModeType, BattleModeType};

// `value` with every number in it replaced, but for the dates.
PreferenceValue WithNumbers(const PreferenceValue& value, int number) {
  const auto* text = std::get_if<std::string>(&value);
  if (!text) return std::int64_t{number};
  constexpr size_t kDateLength = 18;
  constexpr char kDigits[] = "-0123456789";
  std::string damaged;
  for (size_t at = 0; at < text->size();) {
    const size_t length = std::min(text->find_first_not_of(kDigits, at), text->size()) - at;
    const size_t taken = std::max<size_t>(length, 1);
    damaged += length == 0 || length >= kDateLength ? text->substr(at, taken) : std::to_string(number);
    at += taken;
  }
  return damaged;
}

class DamagedStoreTest : public RulesTest,
                         public testing::WithParamInterface<PreferenceValue (*)(const PreferenceValue&)> {};

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedStoreTest,
    testing::Values([](const PreferenceValue&) { return PreferenceValue("x;_,|#"); },
                    [](const PreferenceValue& value) { return WithNumbers(value, INT_MAX); },
                    [](const PreferenceValue& value) { return WithNumbers(value, INT_MIN); }));

TEST_P(DamagedStoreTest, EveryModeStaysPlayableWhicheverKeyIsDamaged) {
  StartWith(30);
  for (const int mode : kModes) PlayAndWin(mode);
  for (const int mode : kModes) Leave(Enter(mode), false);
  ConsumableManager::Instance().UseHeart(HeartType::Ticket, EnterCode::kBattleFromTab);
  const int coins = Coins();
  Close();

  const PreferenceMap healthy = storage.values;
  for (const auto& [key, value] : healthy) {
    SCOPED_TRACE(key);
    storage.values = healthy;
    storage.values[key] = GetParam()(value);
    Launch();
    StartManagers();
    EXPECT_TRUE(key == "CurrencyData" || Coins() == coins);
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

}  // namespace
}  // namespace sumweave
