/*
 * Declares the settings dialog, whose widget pointers are filled in by its template and used
 * without null checks, so they must be set before OnCreate runs.
 */
#pragma once

#include "game/frame/ui_base.h"

namespace sumweave {

class ButtonTouchEffect;
class Label;
class SwitchAniButton;

// The settings. Parameters, optionally: the way in, which only analytics reads.
class SettingDialog : public UIBase {
 public:
  ButtonTouchEffect* m_CloseBtn = nullptr;
  SwitchAniButton* m_SoundSwitch = nullptr;
  SwitchAniButton* m_VibrateSwitch = nullptr;
  SwitchAniButton* m_TimerSwitch = nullptr;
  ButtonTouchEffect* m_DivisionStyleBtn = nullptr;
  ButtonTouchEffect* m_HowToPlayBtn = nullptr;
  ButtonTouchEffect* m_ContactBtn = nullptr;
  // The row around m_RestoreBtn, kept so that label and button can be hidden together.
  Node* m_RestoreObject = nullptr;
  ButtonTouchEffect* m_RestoreBtn = nullptr;
  ButtonTouchEffect* m_PrivacyBtn = nullptr;
  ButtonTouchEffect* m_TermsBtn = nullptr;
  Label* m_VersionText = nullptr;

 private:
  // What analytics receives when the caller names no way in.
  static constexpr int kNoEnterWay = -1;

  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnClose(Sequence* sequence) override;
  void OnClickContactBtn();

  // Kept from OnShow because OnClose isn't given the parameters.
  int m_EnterWay = kNoEnterWay;
};

}  // namespace sumweave
