/*
 * Decides how long the opponent takes for a step. Tables read from text split the share of done
 * lines into bands, one list for an opponent meant to win and one for an opponent meant to lose,
 * and each band has weighted times for a fast and a slow pace. A caller finds the band with
 * `GetConfig` and then draws from it with `GetNextSeconds`. The built-in text fills the tables
 * first, and a later text can replace them through the same parser.
 */
#include "game/battle/enemy_config.h"

#include <algorithm>
#include <array>

#include "common/singleton.h"
#include "common/split_util.h"
#include "engine/core/engine.h"

namespace sumweave {
namespace {

constexpr float kPercent = 100;
constexpr size_t kHeaderLineCount = 2;

constexpr std::string_view kBuiltInTables =
    "band,up to,meant to lose,,meant to win,\n"
    ",,fast,slow,fast,slow\n"
    "0,20,3|55%;4|45%,3|55%;4|45%,2|10%;3|70%;4|20%,2|10%;3|70%;4|20%\n"
    "1,40,6|30%;7|50%;8|20%,8|30%;9|50%;10|20%,4|30%;5|50%;6|20%,6|30%;7|50%;8|20%\n"
    "2,60,6|60%;7|30%;8|10%,8|60%;9|30%;10|10%,4|60%;5|30%;6|10%,6|60%;7|30%;8|10%\n"
    "3,80,5|10%;6|70%;7|20%,7|60%;8|40%,3|10%;4|70%;5|20%,4|60%;5|40%\n"
    "4,100,3|75%;4|25%,5|60%;6|40%,2|75%;3|25%,2|60%;3|40%\n";

// The bands in force; never empty.
struct EnemyTables : Singleton<EnemyTables> {
  void OnInit() override { EnemyConfig::UpdateEnemyConfig(kBuiltInTables); }

  std::vector<EnemyConfig> LostConfigList;
  std::vector<EnemyConfig> WinConfigList;
};

}  // namespace

std::string EnemyConfig::TimeData::ToString() const {
  return SplitUtil::JoinFields(SplitChar::Level3, Index, Seconds, Rate);
}

EnemyConfig::EnemyConfig(int id, int minNum, int maxNum, TimeList fastTimeList, TimeList slowTimeList)
    : ID(id),
      MinNum(minNum),
      MaxNum(maxNum),
      m_FastTimeList(std::move(fastTimeList)),
      m_SlowTimeList(std::move(slowTimeList)) {}

// The first band that holds the percentage wins: 0.45 becomes 45 and falls in the band from 40 to
// 60. A share of 1 lies in no built-in band, since the upper ends are exclusive, and takes the
// last.
const EnemyConfig& EnemyConfig::GetConfig(bool isEnemyWin, float remainRatio) {
  const auto& tables = EnemyTables::Instance();
  const auto& bands = isEnemyWin ? tables.WinConfigList : tables.LostConfigList;
  const auto band = std::ranges::find_if(
      bands, [&](const EnemyConfig& each) { return each.IsInRange(remainRatio * kPercent); });
  return band != bands.end() ? *band : bands.back();
}

void EnemyConfig::UpdateEnemyConfig(std::string_view configStr) {
  constexpr size_t kFirstListField = 2;
  // Both lists are built aside and moved into the tables only after the last line has passed, so
  // an early return leaves the old bands whole.
  std::vector<EnemyConfig> lostBands;
  std::vector<EnemyConfig> winBands;
  const auto lines = SplitUtil::SplitViews(configStr, '\n');
  for (size_t i = kHeaderLineCount; i < lines.size(); ++i) {
    std::array<TimeList, 4> lists;
    const auto fields = SplitUtil::SplitViews(lines[i], SplitUtil::Level2);
    if (fields.size() != kFirstListField + lists.size()) return;
    const auto maxNum = ParseInt(fields[1]);
    if (!maxNum) return;
    for (size_t k = 0; k < lists.size(); ++k) {
      auto list = GetDataList(fields[kFirstListField + k]);
      if (!list) return;
      lists[k] = std::move(*list);
    }
    const auto id = static_cast<int>(lostBands.size());
    // Each band starts where the one before ends, so the text gives only upper ends: 20 and then
    // 40 make 0 to 20 and 20 to 40. The number in a line's first field is not read; ids are
    // counted from 0.
    const int minNum = lostBands.empty() ? 0 : lostBands.back().MaxNum;
    lostBands.emplace_back(id, minNum, *maxNum, lists[0], lists[1]);
    winBands.emplace_back(id, minNum, *maxNum, lists[2], lists[3]);
  }
  // A text with nothing after its headers must not empty the tables, because `GetConfig` falls
  // back on the last band.
  if (lostBands.empty()) return;
  EnemyTables::Instance().LostConfigList = std::move(lostBands);
  EnemyTables::Instance().WinConfigList = std::move(winBands);
}

// One bad pair rejects the whole list. "3|55%;4|45%" gives 3 seconds at a rate of 0.55 and 4
// seconds at 0.45. An empty list is refused as well, since the draw needs a last entry.
std::optional<EnemyConfig::TimeList> EnemyConfig::GetDataList(std::string_view text) {
  TimeList list;
  for (const std::string_view pair : SplitUtil::SplitViews(Trim(text), SplitUtil::Level3)) {
    const auto pieces = SplitUtil::SplitViews(pair, SplitUtil::Level4);
    if (pieces.size() != 2 || !pieces[1].ends_with('%')) return std::nullopt;
    const auto seconds = ParseFloat(pieces[0]);
    const auto percent = ParseFloat(pieces[1].substr(0, pieces[1].size() - 1));
    if (!seconds || !percent) return std::nullopt;
    list.push_back({static_cast<int>(list.size()), *seconds, *percent / kPercent});
  }
  if (list.empty()) return std::nullopt;
  return list;
}

float EnemyConfig::GetNextSeconds(bool isFast) const {
  return GetNextSeconds(isFast ? m_FastTimeList : m_SlowTimeList);
}

float EnemyConfig::GetNextSeconds(std::span<const TimeData> timeList) {
  float totalRate = 0;
  for (const TimeData& time : timeList) totalRate += time.Rate;
  float draw = Rng().Range(0.0f, totalRate);
  for (const TimeData& time : timeList) {
    if (draw < time.Rate) return time.Seconds;
    draw -= time.Rate;
  }
  // Rounding in the subtractions, or a draw at the very top, can get past every entry; the last
  // time then stands.
  return timeList.back().Seconds;
}

bool EnemyConfig::IsInRange(float percent) const {
  // The lower end belongs to the band and the upper does not, so exactly 20 percent falls in the
  // band from 20 to 40 and in no other.
  return percent >= static_cast<float>(MinNum) && percent < static_cast<float>(MaxNum);
}

std::string EnemyConfig::ToString() const {
  return SplitUtil::JoinFields(SplitChar::Level2, ID, MinNum, MaxNum,
                               SplitUtil::Join(m_FastTimeList, SplitChar::Level2),
                               SplitUtil::Join(m_SlowTimeList, SplitChar::Level2));
}

}  // namespace sumweave
