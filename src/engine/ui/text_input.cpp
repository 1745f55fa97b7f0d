/*
 * Holds the typed text as UTF-32 and shows it, with any unfinished composition after it, in a
 * label. Typing, Backspace and SetText all end in Change, which stores the new text and raises the
 * signal. Refresh rebuilds label, placeholder and caret from the current state, so whatever alters
 * text, composition or focus has to be followed by it.
 */
#include "engine/ui/text_input.h"

#include "engine/core/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace sumweave {
namespace {

constexpr float kCaretWidth = 4;
constexpr float kBlinkSeconds = 0.5f;

}  // namespace

void TextInput::OnCreate() {
  m_Caret = &m_Label.GetNode().AddChild("Caret");
  m_Caret->Add<Image>(m_Label.GetColor());
  Refresh();
}

void TextInput::OnDisable() {
  if (IsFocused()) Input::Get().SetTextFocus(nullptr);
  Refresh();
}

std::string TextInput::Text() const { return EncodeUtf8(m_Text); }

void TextInput::SetText(std::string_view text) { Change(DecodeUtf8(text)); }

bool TextInput::IsFocused() const { return Input::Get().TextFocus() == &GetNode(); }

void TextInput::Focus() {
  Input::Get().SetTextFocus(&GetNode());
  Refresh();
}

bool TextInput::AcceptsTouches() const { return GetNode().IsInteractableInHierarchy(); }

void TextInput::OnPointerClick(const PointerEvent&) {
  if (AcceptsTouches()) Focus();
}

void TextInput::OnText(const std::string& text) {
  m_Composition.clear();
  std::u32string edited = m_Text;
  for (char32_t character : DecodeUtf8(text)) {
    // The filter sees what this batch has added so far. With a limit of 5, "defg" after "abc"
    // gives "abcde".
    const bool isAllowed = character >= U' ' && (!m_Filter || m_Filter(edited, character));
    if (isAllowed && edited.size() < m_CharacterLimit) edited += character;
  }
  Change(std::move(edited));
}

void TextInput::OnComposition(const std::string& text) {
  m_Composition = text;
  Refresh();
}

void TextInput::OnKey(Key key) {
  // While an input method is composing, the keys are meant for it.
  if (!m_Composition.empty()) return;
  if (key == Key::Enter) Input::Get().SetTextFocus(nullptr);
  if (key == Key::Backspace && !m_Text.empty()) Change(m_Text.substr(0, m_Text.size() - 1));
}

void TextInput::OnTextFocusLost() {
  m_Composition.clear();
  Refresh();
  editEnded.Emit(Text());
}

void TextInput::Change(std::u32string text) {
  const bool isDifferent = text != m_Text;
  m_Text = std::move(text);
  // Comes before the signal, so that listeners find the label up to date.
  Refresh();
  if (isDifferent) changed.Emit(Text());
}

void TextInput::Refresh() {
  m_Label.SetPlainText(Text() + m_Composition);
  // Asks the label rather than m_Text, so a composition hides the placeholder too.
  if (m_Placeholder) m_Placeholder->SetActive(m_Label.Text().empty());
  if (!m_Caret) return;

  // Each refresh starts the blink over, which keeps the caret solid for half a second after an
  // edit.
  m_Blink.Kill();
  m_Caret->SetActive(IsFocused());
  if (!IsFocused()) return;

  const Rect text = m_Label.TextBounds();
  m_Caret->SetAlpha(1).SetSize({kCaretWidth, m_Label.Style().size});
  m_Caret->SetLocalPosition({text.max.x + kCaretWidth, text.Center().y});
  m_Blink.Restart(*this)
      .AppendInterval(kBlinkSeconds)
      .AppendCallback([this] { m_Caret->SetAlpha(1 - m_Caret->Alpha()); })
      .SetLoops(Tween::kForever);
}

}  // namespace sumweave
