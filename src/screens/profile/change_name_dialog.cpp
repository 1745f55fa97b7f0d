/*
 * Lets the player edit a name and saves it only if it passes the rules. The same character test
 * serves twice: as a filter on each typed character, and in CheckNameValidity for the whole text,
 * which also checks the length. The end of an edit only stores the verdict and its message;
 * Confirm judges again and then either saves or shows that message.
 */
#include "screens/profile/change_name_dialog.h"

#include <locale.h>
#include <wctype.h>

#include "common/extension_method.h"
#include "engine/core/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/frame/ui_manager.h"
#include "game/rank/player_manager.h"

namespace sumweave {
namespace {

// Letters and digits of every script, as Unicode classes them; without the classes, those of ASCII.
class LetterClasses {
 public:
  // newlocale returns null if the system lacks this locale, and IsLetterOrDigit then falls back to
  // the ASCII ranges.
  LetterClasses() : m_Locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{})) {}
  ~LetterClasses() {
    if (m_Locale) freelocale(m_Locale);
  }
  // A copy would free the same locale a second time.
  LetterClasses(const LetterClasses&) = delete;
  LetterClasses& operator=(const LetterClasses&) = delete;

  bool IsLetterOrDigit(char32_t c) const {
    if (m_Locale) return iswalnum_l(static_cast<wint_t>(c), m_Locale) != 0;
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
  }

 private:
  locale_t m_Locale;
};

bool IsAllowed(const LetterClasses& classes, char32_t c) {
  // The Unicode classes count Chinese characters as letters, so they have to be excluded
  // separately.
  return classes.IsLetterOrDigit(c) && !ExtensionMethod::IsChinese(c);
}

}  // namespace

char32_t ChangeNameDialog::OnNameCharInput(std::u32string_view text, char32_t c) {
  // Here 0 means that the character is refused. A text already at MaxLength takes no more.
  if (text.size() >= MaxLength || !IsAllowed(LetterClasses(), c)) return 0;
  return c;
}

std::optional<std::string> ChangeNameDialog::CheckNameValidity(std::string_view name) {
  // Decoded first so that the limits count characters and not bytes: "é" as one code point takes
  // two bytes but counts once.
  const std::u32string characters = DecodeUtf8(name);
  // Both limits are themselves allowed. Length is tested before content, so a short name with a
  // forbidden character gets the length message.
  if (characters.size() < MinLength) return Translate(LanguageKey::k_fix_name_2, MinLength);
  if (characters.size() > MaxLength) return Translate(LanguageKey::k_fix_name_3, MaxLength);
  const LetterClasses classes;
  for (const char32_t c : characters) {
    if (!IsAllowed(classes, c)) return Translate(LanguageKey::k_fix_name_1);
  }
  return std::nullopt;
}

void ChangeNameDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { CloseSelf(); });
  m_ConfirmBtn->AddListener([this] { OnClickConfirmBtn(); });
  m_NameInput->SetFilter([](std::u32string_view text, char32_t c) { return OnNameCharInput(text, c) != 0; });
  m_NameInput->editEnded.Connect(*this, [this](const std::string& name) { OnNameEndEdit(name); });
}

void ChangeNameDialog::OnShow(const BoxedList&) {
  m_IsVaild = true;
  m_ErrorMessage.clear();
  m_NameInput->SetText(PlayerManager::Instance().MasterPlayer()->Name);
  m_MessageText->SetText(Translate(LanguageKey::k_length_letters, MinLength, MaxLength));
}

void ChangeNameDialog::OnNameEndEdit(const std::string& name) {
  const auto error = CheckNameValidity(name);
  m_IsVaild = !error;
  m_ErrorMessage = error.value_or("");
}

// The text is judged again here: it may have changed since the last end of an edit.
void ChangeNameDialog::OnClickConfirmBtn() {
  OnNameEndEdit(m_NameInput->Text());
  // The dialog stays open after the toast, so the text can be corrected.
  if (!m_IsVaild) return UIManager::Instance().ShowToast(m_ErrorMessage);
  PlayerManager::Instance().ChangeName(m_NameInput->Text());
  CloseSelf();
}

}  // namespace sumweave
