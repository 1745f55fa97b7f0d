#pragma once

#include <optional>
#include <span>

#include "game/economy/consumable_type.h"
#include "game/economy/reward_data.h"

namespace sumweave {

enum class RewardStyle { None, Currency, Prop, Heart, Score };

// The part common to the rows of the four families below, which say who holds each kind of reward and how it
// can be had. Revives and kept streaks belong to no family.
struct RewardConfig {
  static std::optional<CurrencyType> ToCurrencyType(RewardType rewardType);
  static std::optional<PropType> ToPropType(RewardType rewardType);
  static std::optional<HeartType> ToHeartType(RewardType rewardType);
  static std::optional<ScoreType> ToScoreType(RewardType rewardType);
  static RewardStyle GetStyle(RewardType rewardType);

  RewardType Reward;
  RewardStyle Style;
};

struct IFromVideo {
  int VideoToNum;
};

struct IFromBuy {
  CurrencyType BuyCurrency;
  int BuyPrice;
  int BuyNum;
};

struct IFromRecover {
  int RecoverSeconds;  // for each unit
  int RecoverMaxNum;
};

// The look-ups of a family whose rows are `Config::ConfigList()`. They give null, or 0, without a row.
template <class Config, class Kind>
struct RewardFamily : RewardConfig {
  static const Config* GetConfig(Kind type) { return Find(&Config::Type, type); }
  static const Config* GetConfig(RewardType reward) { return Find(&Config::Reward, reward); }
  static int GetVideoToNum(Kind type) {
    const Config* row = GetConfig(type);
    return row ? row->VideoToNum : 0;
  }

  Kind Type;

 private:
  static const Config* Find(auto field, auto value) {
    for (const Config& row : Config::ConfigList()) {
      if (row.*field == value) return &row;
    }
    return nullptr;
  }
};

struct CurrencyConfig : RewardFamily<CurrencyConfig, CurrencyType>, IFromVideo {
  static std::span<const CurrencyConfig> ConfigList();
};

struct PropConfig : RewardFamily<PropConfig, PropType>, IFromVideo, IFromBuy {
  static std::span<const PropConfig> ConfigList();
};

struct HeartConfig : RewardFamily<HeartConfig, HeartType>, IFromVideo, IFromBuy, IFromRecover {
  static std::span<const HeartConfig> ConfigList();
};

struct ScoreConfig : RewardFamily<ScoreConfig, ScoreType> {
  static std::span<const ScoreConfig> ConfigList();
};

}  // namespace sumweave
