#include "screens/kit/text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "common/enum_util.h"
#include "engine/core/engine.h"
#include "engine/core/stage.h"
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

class SharedTextSize : public Component {
 public:
  explicit SharedTextSize(std::vector<Label*> labels) : m_Labels(std::move(labels)) {
    for (const Label* label : m_Labels) m_FullSize = std::max(m_FullSize, label->Style().size);
  }

 private:
  void OnCreate() override {
    TheStage().layoutDue.Connect(*this, [this] { Fit(); });
  }

  // Every label shrinks by the share that the longest needs. Only a change of text or of room is measured.
  void Fit() {
    // Asked every frame, so what is seen is compared where it stands, without a copy. The room follows from
    // the tree alone, so while that stands, so does the room seen.
    const std::uint64_t tree = Engine::Get().TreeChanges();
    const bool isTreeSeen = tree == m_SeenInTree;
    const auto isSeen = [isTreeSeen](const Label* label, const std::pair<std::string, float>& seen) {
      return label->Text() == seen.first && (isTreeSeen || label->GetNode().Width() == seen.second);
    };
    const bool isAsSeen = std::ranges::equal(m_Labels, m_Seen, isSeen);
    m_SeenInTree = tree;
    if (isAsSeen) return;
    m_Seen.clear();
    for (const Label* label : m_Labels) m_Seen.emplace_back(label->Text(), label->GetNode().Width());

    // Past the style's own limit of shrinking, the longest shrinks alone rather than take the others along.
    float size = m_FullSize;
    for (const Label* label : m_Labels) {
      const float needed = label->PreferredWidth(), room = label->GetNode().Width();
      if (needed <= 0 || room <= 0) continue;
      const float fitting = label->Style().size * room / needed;
      size = std::min(size, std::max(fitting, m_FullSize * label->Style().minScale));
    }
    for (Label* label : m_Labels) {
      if (label->Style().size != size) label->SetFontSize(size);
    }
  }

  std::vector<Label*> m_Labels;
  float m_FullSize = 0;
  std::vector<std::pair<std::string, float>> m_Seen;
  std::optional<std::uint64_t> m_SeenInTree;  // Engine::TreeChanges when the room seen was measured
};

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

void ShareTextSize(Node& holder, std::vector<Label*> labels) {
  holder.Add<SharedTextSize>(std::move(labels));
}

}  // namespace sumweave::Kit
