/*
 * Runs the pulsing play button and the red point of a Home tab. InitUI hides the page and stores
 * its tab; ShowUI and HideUI both stop the pulse, and ShowUI also works out the red point again.
 * The pulse starts only through a later TipPlayBtn(true).
 */
#include "screens/home/mode_ui_base.h"

#include "common/enum_util.h"
#include "common/extension_method.h"
#include "common/frame_data.h"
#include "game/economy/player_module.h"

namespace sumweave {
namespace {

// The scale is back at 1 by frame 28 and holds until 120, so a loop has a long rest between
// pulses.
constexpr FrameData TipPlayAniData[] = {
    {0, Vec3{1, 1, 1}},          {10, Vec3{1.05f, 1.05f, 1}}, {17, Vec3{0.96f, 0.96f, 1}},
    {23, Vec3{1.02f, 1.02f, 1}}, {28, Vec3{1, 1, 1}},         {120, Vec3{1, 1, 1}},
};

}  // namespace

bool HasTabRedPoint(HomeBarType tab) {
  return tab != HomeBarType::Home && PlayerModule::HasModeRedPoint(EnumName(tab));
}

void ModeUIBase::InitUI(HomeBarType homeType) {
  HideUI();
  m_HomeType = homeType;
}

void ModeUIBase::ShowUI() {
  TabUIBase::ShowUI();
  TipPlayBtn(false);
  UpdateModeRedPoint();
}

void ModeUIBase::HideUI() {
  TabUIBase::HideUI();
  TipPlayBtn(false);
}

void ModeUIBase::TipPlayBtn(bool isShow) {
  // Killing comes before the reset, so that a running pulse can't overwrite the resting scale.
  m_TipPlayAni.Kill();
  m_PlayBtnContent->SetScale(1).SetAnchoredPosition({});
  if (!isShow) return;
  m_TipPlayAni.Restart(*this)
      .Append(
          ExtensionMethodMotix::DOFramePath({*m_PlayBtnContent, FramePathType::LocalScale, TipPlayAniData}))
      .SetLoops(Tween::kForever);
}

void ModeUIBase::UpdateModeRedPoint() {
  ExtensionMethod::SafeSetActive(m_ModeRedPointObj, HasTabRedPoint(m_HomeType));
}

}  // namespace sumweave
