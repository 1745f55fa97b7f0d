#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/frame/ui_base.h"

namespace sumweave {

class ButtonTouchEffect;
class Label;
class TextInput;

// Edits the user's name. Names are counted and judged in characters of any script: letters and digits only,
// without the common Chinese ideographs.
class ChangeNameDialog : public UIBase {
 public:
  static constexpr int MinLength = 2;
  static constexpr int MaxLength = 12;

  // The character as typed, or 0 when it is refused.
  static char32_t OnNameCharInput(std::u32string_view text, char32_t c);
  // The message for a name that is refused; none for one that may be saved.
  static std::optional<std::string> CheckNameValidity(std::string_view name);

  // Set by the template.
  ButtonTouchEffect* m_CloseBtn = nullptr;
  ButtonTouchEffect* m_ConfirmBtn = nullptr;
  TextInput* m_NameInput = nullptr;
  Label* m_MessageText = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnNameEndEdit(const std::string& name);
  void OnClickConfirmBtn();

  bool m_IsVaild = true;
  std::string m_ErrorMessage;
};

}  // namespace sumweave
