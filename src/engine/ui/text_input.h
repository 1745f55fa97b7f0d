#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/tween.h"
#include "engine/ui/input.h"

namespace sumweave {

class Label;

// One line of text that the player types into, at its end, after a tap.
class TextInput : public Component, public PressHandler, public TextHandler {
 public:
  // Whether `added` may follow `text`.
  using Filter = std::function<bool(std::u32string_view text, char32_t added)>;

  // Both lie under this node. The placeholder shows while there is no text.
  explicit TextInput(Label& label, Node* placeholder = nullptr)
      : m_Label(label), m_Placeholder(placeholder) {}

  std::string Text() const;
  // Bypasses the filter and the limit. Like typing, it raises `changed`.
  void SetText(std::string_view text);
  void SetFilter(Filter filter) { m_Filter = std::move(filter); }
  // In characters.
  void SetCharacterLimit(std::size_t limit) { m_CharacterLimit = limit; }

  bool IsFocused() const;
  void Focus();
  bool AcceptsTouches() const override;

  Signal<std::string> changed;
  // On Enter, or when the focus goes elsewhere.
  Signal<std::string> editEnded;

 private:
  static constexpr std::size_t kDefaultCharacterLimit = 256;

  void OnCreate() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent&) override;
  void OnText(const std::string& text) override;
  void OnComposition(const std::string& text) override;
  void OnKey(Key key) override;
  void OnTextFocusLost() override;

  void Change(std::u32string text);
  void Refresh();

  Label& m_Label;
  Node* m_Placeholder;
  Node* m_Caret = nullptr;
  Sequence m_Blink;
  Filter m_Filter;
  std::size_t m_CharacterLimit = kDefaultCharacterLimit;
  std::u32string m_Text;
  std::string m_Composition;
};

}  // namespace sumweave
