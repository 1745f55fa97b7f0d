#include "screens/kit/text.h"

#include "common/enum_util.h"
#include "game/frame/localized_label.h"

namespace sumweave::Kit {
namespace {

Vec2 LineSize(const Slot& slot, const Type& type) {
  return {slot.Room(), type.style.size * type.style.lineSpacing};
}

Label& Letter(Node& node, const Type& type, const Words& words) {
  Label& label = node.Add<Label>(type.style);
  words.WriteTo(label);
  return label;
}

}  // namespace

Words::Words(LanguageKey key) : m_Text(EnumName(key)), m_IsTerm(true) {}

void Words::WriteTo(Label& label) const {
  if (m_IsTerm) {
    label.GetNode().Add<LocalizedLabel>(m_Text);
  } else {
    label.SetText(m_Text);
  }
}

Words Verbatim(std::string text) {
  Words words;
  words.m_Text = std::move(text);
  return words;
}

Label& AddText(const Slot& slot, const Type& type, const Words& words) {
  return Letter(slot.Make("Text", LineSize(slot, type)), type, words);
}

Label& AddParagraph(const Slot& slot, const Words& words, const Type& type) {
  Label& label = Letter(slot.MakeGrowing("Text", LineSize(slot, type)), type.Wrapped(), words);
  return slot.HasHeight() ? label : label.SetFit(LabelFit::Height);
}

Label& AddInlineText(const Slot& slot, const Type& type, const Words& words, float maxWidth) {
  return Letter(slot.MakeGrowing("Text", LineSize(slot, type)), type, words)
      .SetFit(LabelFit::Width, maxWidth);
}

}  // namespace sumweave::Kit
