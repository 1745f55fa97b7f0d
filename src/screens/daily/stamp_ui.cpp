/*
 * Draws a month's trophy in colour or grey at a size picked from ScaleArray; BuildStampUI sets the
 * two pointers that Show needs.
 */
#include "screens/daily/stamp_ui.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "game/daily/daily_month_data.h"
#include "game/frame/asset_manager.h"

namespace sumweave {

void StampUI::Show(const DailyMonthData& monthData, int index) {
  Show(monthData.Date.Year(), monthData.Date.Month(), monthData.MonthState != DailyMonthState::None, index);
}

void StampUI::Show(int year, int month, bool isUnlocked, int index) {
  m_CupImage->SetSprite(AssetManager::Instance().GetCupSprite(year, std::clamp(month, 1, 12)))
      .SetGrey(isUnlocked ? 0 : 1);
  const float scale = ScaleArray[std::clamp<int>(index, kFullSize, kInUnlockDialog)];
  // The outer node takes the scaled size, while the inner one keeps DefaultSize and is scaled to
  // match: at 0.35 the outer node is 298.2 by 217.7.
  GetNode().SetActive(true).SetSize(DefaultSize * scale).SetScale(1);
  m_ScalerRect->SetSize(DefaultSize).SetScale(scale);
}

StampUI& BuildStampUI(Node& parent, std::string name) {
  Node& root = parent.AddChild(std::move(name));
  auto& view = root.Add<StampUI>();
  view.m_ScalerRect = &root.AddChild("m_ScalerRect");
  view.m_CupImage = &view.m_ScalerRect->AddChild("m_CupImage").Stretch().Add<Image>();
  return view;
}

}  // namespace sumweave
