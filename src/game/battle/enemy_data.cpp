#include "game/battle/enemy_data.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/split_util.h"
#include "engine/core/engine.h"
#include "game/battle/battle_manager.h"
#include "game/battle/enemy_config.h"

namespace sumweave {
namespace {

// The shares of the board at which the segments for errors meet.
constexpr std::array kRateErrorList{0.05f, 0.25f, 0.5f, 0.75f, 0.9f};
// Keeps a product such as 0.9 × 10 from being rounded down to 8.
constexpr float kBorderSlack = 0.0001f;
// That many errors lose the battle.
constexpr int kFatalErrorCount = 3;
constexpr float kFatalErrorChance = 0.05f;
constexpr int kMaxErrorsInSegment = 2;

// An opponent meant to lose stops waiting for a player who is this far behind.
constexpr float kFarAheadShare = 0.7f;
constexpr float kFarBehindShare = 0.3f;
constexpr float kHurrySeconds = 2;
constexpr float kMinHurriedSeconds = 1;

// A count of done lines at which an error may come.
struct Candidate {
  int doneNum;
  size_t segment;
};

std::vector<Candidate> GetCandidates(int totalFormulaNum) {
  std::vector<Candidate> candidates;
  int lastBorder = 0;
  int doneNum = 0;
  for (size_t segment = 0; segment < kRateErrorList.size(); ++segment) {
    const auto border =
        static_cast<int>(kRateErrorList[segment] * static_cast<float>(totalFormulaNum) + kBorderSlack);
    // The first segment opens at the first border above 0.
    if (lastBorder == 0) {
      doneNum = border;
    } else {
      for (; doneNum <= border; ++doneNum) candidates.push_back({doneNum, segment});
    }
    lastBorder = border;
  }
  return candidates;
}

int DrawErrorCount(bool isExpectWin) {
  if (!isExpectWin && Rng().Range(0.0f, 1.0f) < kFatalErrorChance) return kFatalErrorCount;
  return Rng().Range(0, kFatalErrorCount);
}

}  // namespace

EnemyData::EnemyData(bool isExpectWin, int totalFormulaNum) : m_IsExpectWin(isExpectWin) {
  CreateErrorData(totalFormulaNum);
  const auto getDoneNum = [](const auto& error) { return std::to_string(error.first); };
  BattleManager::ShowLog("IsWin-{}, TotalNum-{}, ErrorData-{}.", isExpectWin, totalFormulaNum,
                         SplitUtil::Join(m_ErrorDic, getDoneNum, SplitChar::Level1));
}

void EnemyData::CreateErrorData(int totalFormulaNum) {
  const int errorCount = DrawErrorCount(m_IsExpectWin);
  std::vector<Candidate> pool = GetCandidates(totalFormulaNum);
  std::array<int, kRateErrorList.size()> segmentErrors{};
  for (int i = 0; i < errorCount && !pool.empty(); ++i) {
    // The first error comes near the end, where it matters most.
    const auto first =
        i == 0 ? std::ranges::find(pool, pool.back().segment, &Candidate::segment) : pool.begin();
    const auto pick = first + Rng().Range(0, static_cast<int>(pool.end() - first));
    const Candidate error = *pick;
    pool.erase(pick);
    m_ErrorDic.Set(error.doneNum, false);
    if (++segmentErrors[error.segment] == kMaxErrorsInSegment) {
      std::erase_if(pool, [&](const Candidate& each) { return each.segment == error.segment; });
    }
  }
}

EnemyStep EnemyData::GetNextSeconds(int masterNum, int enemyNum, int totalNum) const {
  const auto total = static_cast<float>(std::max(totalNum, 1));
  const float enemyShare = static_cast<float>(enemyNum) / total;
  const float masterShare = static_cast<float>(masterNum) / total;
  const bool isTooSlow = !m_IsExpectWin && enemyShare > kFarAheadShare && masterShare < kFarBehindShare;

  const EnemyConfig& band = EnemyConfig::GetConfig(m_IsExpectWin, enemyShare);
  const float seconds = band.GetNextSeconds(masterNum >= enemyNum);
  BattleManager::ShowLog("ConfigID-{}, IsToSlow-{}, Time-{}.", band.ID, isTooSlow, seconds);
  if (isTooSlow) return {.seconds = std::max(seconds - kHurrySeconds, kMinHurriedSeconds)};
  return {.seconds = seconds, .hasError = !m_ErrorDic.GetOr(enemyNum, true)};
}

}  // namespace sumweave
