/*
 * Holds the rows of the four reward families as fixed tables and tells which family a reward
 * belongs to. The ConfigList functions hand the tables to the look-ups in RewardFamily, which scan
 * them by type or by reward; the conversions and GetStyle go through those look-ups. The rows are
 * constants that last as long as the program, so a pointer to one stays valid.
 */
#include "game/economy/reward_config.h"

#include <array>

namespace sumweave {
namespace {

// The nested braces follow the base classes: reward and style innermost, then the family's own
// type, then one group for each IFrom base in order of inheritance.
constexpr std::array kCurrencies{
    CurrencyConfig{{{RewardType::Coin, RewardStyle::Currency}, CurrencyType::Coin}, {.VideoToNum = 10}}};

constexpr std::array kProps{PropConfig{{{RewardType::Hint, RewardStyle::Prop}, PropType::Hint},
                                       {.VideoToNum = 1},
                                       {.BuyCurrency = CurrencyType::Coin, .BuyPrice = 120, .BuyNum = 1}}};

constexpr std::array kHearts{HeartConfig{{{RewardType::Ticket, RewardStyle::Heart}, HeartType::Ticket},
                                         {.VideoToNum = 3},
                                         {.BuyCurrency = CurrencyType::Coin, .BuyPrice = 120, .BuyNum = 3},
                                         {.RecoverSeconds = 300, .RecoverMaxNum = 10}}};

constexpr std::array kScores{
    ScoreConfig{{{RewardType::DoctoralHat, RewardStyle::Score}, ScoreType::DoctoralHat}}};

// A reward of another family has no row and gives nothing: Hint becomes PropType::Hint through
// PropConfig but nullopt through HeartConfig.
template <class Config>
std::optional<decltype(Config::Type)> ToType(RewardType rewardType) {
  const Config* row = Config::GetConfig(rewardType);
  return row ? std::optional(row->Type) : std::nullopt;
}

}  // namespace

std::span<const CurrencyConfig> CurrencyConfig::ConfigList() { return kCurrencies; }
std::span<const PropConfig> PropConfig::ConfigList() { return kProps; }
std::span<const HeartConfig> HeartConfig::ConfigList() { return kHearts; }
std::span<const ScoreConfig> ScoreConfig::ConfigList() { return kScores; }

std::optional<CurrencyType> RewardConfig::ToCurrencyType(RewardType rewardType) {
  return ToType<CurrencyConfig>(rewardType);
}

std::optional<PropType> RewardConfig::ToPropType(RewardType rewardType) {
  return ToType<PropConfig>(rewardType);
}

std::optional<HeartType> RewardConfig::ToHeartType(RewardType rewardType) {
  return ToType<HeartConfig>(rewardType);
}

std::optional<ScoreType> RewardConfig::ToScoreType(RewardType rewardType) {
  return ToType<ScoreConfig>(rewardType);
}

// No reward has rows in two tables, so the order of these checks doesn't matter. Revive and
// KeepWinStreak have none and end as None.
RewardStyle RewardConfig::GetStyle(RewardType rewardType) {
  if (const auto* row = CurrencyConfig::GetConfig(rewardType)) return row->Style;
  if (const auto* row = PropConfig::GetConfig(rewardType)) return row->Style;
  if (const auto* row = HeartConfig::GetConfig(rewardType)) return row->Style;
  if (const auto* row = ScoreConfig::GetConfig(rewardType)) return row->Style;
  return RewardStyle::None;
}

}  // namespace sumweave
