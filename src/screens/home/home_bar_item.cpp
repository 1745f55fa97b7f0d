/*
 * Drives one tab button of the Home scene. Init gives it a tab, a name and a click handler; the
 * owner then calls Show or UpdateSelected to switch between its two looks.
 */
#include "screens/home/home_bar_item.h"

#include "common/extension_method.h"
#include "engine/ui/label.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "screens/home/mode_ui_base.h"

namespace sumweave {

void HomeBarItem::OnStart() {
  m_Btn->AddListener([this] { OnClickBtn(); });
}

void HomeBarItem::Init(HomeBarType barType, std::function<void(HomeBarType)> clickAction) {
  m_BarType = barType;
  m_ClickAction = std::move(clickAction);
  GetNode().SetActive(true);
  const std::string name = LanguageController::Instance().GetHomeName(barType);
  m_HomeBarText->SetText(name);
  // The unselected look may come without a label, unlike the selected one.
  if (m_UnselectedText) m_UnselectedText->SetText(name);
}

void HomeBarItem::UpdateSelected(bool isSelected) {
  m_SelectedObj->SetActive(isSelected);
  m_UnselectedObj->SetActive(!isSelected);
}

void HomeBarItem::UpdateModeRedPoint() {
  ExtensionMethod::SafeSetActive(m_ModeRedPointObj, HasTabRedPoint(m_BarType));
}

void HomeBarItem::Show(bool isSelected) {
  UpdateSelected(isSelected);
  UpdateModeRedPoint();
}

void HomeBarItem::Hide() { GetNode().SetActive(false); }

void HomeBarItem::OnClickBtn() {
  if (!m_ClickAction) return;
  // Calls a copy, so the function stays alive even if the handler replaces m_ClickAction through
  // Init.
  const auto action = m_ClickAction;
  action(m_BarType);
}

}  // namespace sumweave
