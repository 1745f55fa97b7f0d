#pragma once

#include <array>
#include <string>

#include "game/frame/ui_base.h"

namespace sumweave {

class ButtonTouchEffect;
class Dropdown;
class Label;
class TextInput;

// The testers' shortcuts, in a test build. Every action writes through to its manager at once; the dialog
// keeps nothing of its own.
class ZCheatDialog : public UIBase {
 public:
  // The clock offset's inputs take at most this many digits.
  static constexpr size_t kOffsetDigits = 4;

  ButtonTouchEffect* m_CloseBtn = nullptr;
  TextInput* m_JumpLevelInput = nullptr;
  ButtonTouchEffect* m_JumpLevelBtn = nullptr;
  ButtonTouchEffect* m_AddCoinBtn = nullptr;
  ButtonTouchEffect* m_AddPropBtn = nullptr;
  ButtonTouchEffect* m_RemoveTicketBtn = nullptr;
  Dropdown* m_VibrateDropdown = nullptr;
  ButtonTouchEffect* m_VibrateBtn = nullptr;
  ButtonTouchEffect* m_LevelConfigBtn = nullptr;
  Label* m_LevelConfigText = nullptr;
  ButtonTouchEffect* m_ResetGuideBtn = nullptr;
  Label* m_ResetGuideText = nullptr;
  ButtonTouchEffect* m_MediationDebugBtn = nullptr;
  ButtonTouchEffect* m_TimeTestBtn = nullptr;
  Label* m_TimeTestText = nullptr;
  TextInput* m_DayInput = nullptr;
  TextInput* m_HourInput = nullptr;
  TextInput* m_MinuteInput = nullptr;
  TextInput* m_SecondInput = nullptr;
  ButtonTouchEffect* m_DailyTestBtn = nullptr;

 private:
  void OnCreate() override;
  void BindOffsetInput(TextInput& input, int level);
  void RefreshTexts();
  void RefreshOffsetInputs();

  void OnClickJumpLevelBtn();
  void OnClickRemoveTicketBtn();
  void OnClickLevelConfigBtn();
  void OnClickResetGuideBtn();
  void OnClickMediationDebugBtn();
  void OnClickTimeTestBtn();

  const std::array<std::string, 7> m_VibrateDataList{"V_0", "V_1", "V_2", "V_3", "V_4", "V_5", "V_6"};
};

}  // namespace sumweave
