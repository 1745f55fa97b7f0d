#pragma once

#include <array>

#include "game/frame/ui_base.h"

namespace sumweave {

class Button;
class ButtonTouchEffect;
class Label;
class SampleCellItem;

// The button for one way of writing a division.
class DiviSignItem : public Component {
 public:
  void Show(int index, std::function<void(int)> clickAction, bool isChecked);
  void UpdateCheckedState(bool isChecked) { m_CheckedObj->SetActive(isChecked); }

  Label* m_DiviText = nullptr;
  Node* m_CheckedObj = nullptr;
  Button* m_Btn = nullptr;

 private:
  void OnCreate() override;

  int m_Index = 0;
  std::function<void(int)> m_ClickAction;
};

// Lets the player choose how the board writes a division. Parameters, in the tutorial: the action that OK
// runs.
class DiviSignPanel : public UIBase {
 public:
  // Of its cells to the standard one.
  static constexpr float Ratio = 1.2f;

  std::array<SampleCellItem*, 5> m_CellItems{};
  std::array<DiviSignItem*, 3> m_DiviSignItems{};
  Node* m_GuideTextObj = nullptr;
  ButtonTouchEffect* m_OKBtn = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnClickItem(int index);
  void OnClickOKBtn();

  Action m_OKAction;
  int m_OldDiviIndex = 0;
  int m_NowDiviIndex = 0;
};

}  // namespace sumweave
