#pragma once

namespace sumweave {

// The member names are also what the ad service is told that a video pays.
enum class RewardType { Coin, Hint, Ticket, Revive, KeepWinStreak, DoctoralHat };

// One reward.
struct RewardData {
  // The same reward, `ratio` times over and from another source.
  constexpr RewardData GetRatio(int ratio, int from) const { return {Type, Num * ratio, from}; }
  bool operator==(const RewardData&) const = default;

  RewardType Type = RewardType::Coin;
  int Num = 0;
  int From = 0;  // one of the codes in source_code.h
};

}  // namespace sumweave
