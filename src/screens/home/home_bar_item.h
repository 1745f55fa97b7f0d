#pragma once

#include <functional>

#include "engine/core/component.h"
#include "game/frame/home_bar_type.h"

namespace sumweave {

class ButtonTouchEffect;
class Label;

// A bookmark of the Home scene, which opens its tab.
class HomeBarItem : public Component {
 public:
  void Init(HomeBarType barType, std::function<void(HomeBarType)> clickAction);
  void UpdateSelected(bool isSelected);
  void UpdateModeRedPoint();
  void Show(bool isSelected);
  void Hide();

  HomeBarType BarType() const { return m_BarType; }

  // Set by the template.
  Node* m_SelectedObj = nullptr;
  Label* m_HomeBarText = nullptr;  // in the look of the open tab
  Label* m_UnselectedText = nullptr;
  Node* m_UnselectedObj = nullptr;
  Node* m_ModeRedPointObj = nullptr;
  ButtonTouchEffect* m_Btn = nullptr;

 private:
  void OnStart() override;
  void OnClickBtn();

  HomeBarType m_BarType = HomeBarType::Home;
  std::function<void(HomeBarType)> m_ClickAction;
};

}  // namespace sumweave
