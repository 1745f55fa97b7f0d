#pragma once

#include <span>

namespace sumweave {

// Where a rival begins a season and what it aims at, in hats or battle levels.
struct RankInitData {
  int score = 0;
  int highestScore = 0;
};

// How the rivals on a band of places of the hat boards start and gain.
struct RankConfig_DoctorHat {
  static std::span<const RankConfig_DoctorHat> ConfigList();
  // A place outside 1 to 100 takes the last band.
  static const RankConfig_DoctorHat& GetConfig(int rank);

  // How much the start differs from one place of the band to the next.
  float OneSize() const;
  // `isEarly`: the week has only just begun, so nobody has scored yet.
  RankInitData GetInitData(int rank, bool isEarly) const;
  float GetBaseScoreRatio() const;
  // A starting score on the all-time board.
  int GetTotalInitData() const;

  int Index;
  int MinRank, MaxRank;
  int MinInitScore, MaxInitScore;
  float BaseScoreMinRatio, BaseScoreMaxRatio;
  float HighestScoreRatio;  // once the rival has reached its target and the user is not behind it
  int MinTotalInitScore, MaxTotalInitScore;
};

// The same for the battle board, whose scores are battle levels.
struct RankConfig_Battle {
  static std::span<const RankConfig_Battle> ConfigList();
  static const RankConfig_Battle& GetConfig(int rank);
  static void DebugConfig();

  float OneSize() const;
  RankInitData GetInitData(int rank, bool isEarly) const;
  float GetBaseExpRatio() const;

  int Index;
  int MinRank, MaxRank;
  int MinInitLevel, MaxInitLevel;
  int MinHighestLevel, MaxHighestLevel;  // the upper end is never drawn
  float BaseExpMinRatio, BaseExpMaxRatio;
  float HighestExpRatio;
};

}  // namespace sumweave
