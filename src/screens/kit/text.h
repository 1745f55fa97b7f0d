#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/frame/language_key.h"
#include "screens/kit/slot.h"
#include "screens/kit/theme.h"

namespace sumweave::Kit {

// What a label says: a term of the language files ("k_play"), a LanguageKey, a Verbatim text, or nothing,
// which leaves it to the view.
class Words {
 public:
  Words() = default;
  Words(const char* term) : m_Text(term), m_IsTerm(true) {}
  Words(LanguageKey key);

  void WriteTo(Label& label) const;

 private:
  friend Words Verbatim(std::string text);

  std::string m_Text;
  bool m_IsTerm = false;
};

Words Verbatim(std::string text);

// A text in a box: by default one line high and as wide as there is room.
Label& AddText(const Slot& slot, const Type& type, const Words& words = {});
// A wrapped text whose height follows its lines, unless the slot gives one.
Label& AddParagraph(const Slot& slot, const Words& words = {}, const Type& type = kBody);
// A line whose width follows its text, for use in a row. It shrinks rather than pass `maxWidth`.
Label& AddInlineText(const Slot& slot, const Type& type, const Words& words = {},
                     float maxWidth = kContentWidth);
// Keeps labels that are read side by side, such as the captions of a row of figures, at one size: the largest
// at which all of them fit their boxes, and never above their style's. They lie under `holder`, which keeps
// the link.
void ShareTextSize(Node& holder, std::vector<Label*> labels);

}  // namespace sumweave::Kit
