#pragma once

#include <array>

#include "game/frame/language_key.h"

namespace sumweave {

// The tutorial's steps, by their IDs.
namespace GuideStep {
inline constexpr int kTapCell = 1;
inline constexpr int kTapNum = 2;
inline constexpr int kDragNum = 3;
}  // namespace GuideStep

// What one step of the tutorial says.
struct GuideStepData {
  static const std::array<GuideStepData, 3> DataList;

  static int GetStepCount() { return static_cast<int>(DataList.size()); }
  // Null for an ID that is no step's.
  static const GuideStepData* GetStepData(int id) {
    return id >= 1 && id <= GetStepCount() ? &DataList[id - 1] : nullptr;
  }

  int ID;
  LanguageKey Message;
};

inline constexpr std::array<GuideStepData, 3> GuideStepData::DataList{{
    {GuideStep::kTapCell, LanguageKey::k_guide_1},
    {GuideStep::kTapNum, LanguageKey::k_guide_2},
    {GuideStep::kDragNum, LanguageKey::k_guide_3},
}};

}  // namespace sumweave
