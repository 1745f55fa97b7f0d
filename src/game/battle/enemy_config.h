#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sumweave {

// How long the opponent's steps take while its share of done lines lies in one band.
class EnemyConfig {
 public:
  // A step time and its weight.
  struct TimeData {
    std::string ToString() const;

    int Index = 0;
    float Seconds = 0;
    float Rate = 0;
  };
  using TimeList = std::vector<TimeData>;

  EnemyConfig(int id, int minNum, int maxNum, TimeList fastTimeList, TimeList slowTimeList);

  // The band for a share of done lines from 0 to 1. It stays valid until the tables are replaced.
  static const EnemyConfig& GetConfig(bool isEnemyWin, float remainRatio);
  // Replaces the tables for this launch from two header lines and lines of "number,MaxNum" and four time
  // lists: fast and slow when meant to lose, then when meant to win. A text with a bad line changes nothing.
  static void UpdateEnemyConfig(std::string_view configStr);
  // Reads "3|55%;4|45%".
  static std::optional<TimeList> GetDataList(std::string_view text);

  // Draws a step time.
  float GetNextSeconds(bool isFast) const;
  bool IsInRange(float percent) const;
  std::string ToString() const;

  int ID;
  int MinNum;  // in percent
  int MaxNum;  // exclusive

 private:
  static float GetNextSeconds(std::span<const TimeData> timeList);

  TimeList m_FastTimeList;
  TimeList m_SlowTimeList;
};

}  // namespace sumweave
