/*
 * Translates a slot's distances into anchors and offsets, one axis at a time, and creates the node
 * with them. Make and MakeGrowing both rest on Resolve; Room tells a piece its width before there
 * is a node to measure.
 */
#include "screens/kit/slot.h"

#include "engine/ui/layout_group.h"

namespace sumweave::Kit {

// A node's anchors and offsets along one axis.
struct Slot::Placement {
  float anchorMin, anchorMax, offsetMin, offsetMax;
};

// Two edges win over a length, and any edge wins over a centre offset. Start 44 with length 400
// spans 44 to 444 from the near edge; end 30 with length 60 spans -90 to -30 from the far one.
Slot::Placement Slot::Resolve(const Span& span, float ownLength) {
  const float length = span.length.value_or(ownLength);
  if (span.start && span.end) return {0, 1, *span.start, -*span.end};
  if (span.start) return {0, 0, *span.start, *span.start + length};
  if (span.end) return {1, 1, -*span.end - length, -*span.end};
  const float center = span.offset.value_or(0);
  return {0.5f, 0.5f, center - length / 2, center + length / 2};
}

Slot& Slot::Set(std::optional<float>& field, float value) {
  field = value;
  return *this;
}

Slot& Slot::Hidden() {
  m_IsHidden = true;
  return *this;
}

// A side that the slot doesn't name counts as the parent layout's padding, or as 0 without a
// layout.
float Slot::Room() const {
  if (m_Across.length) return *m_Across.length;
  const LayoutGroup* layout = m_Parent.Get<LayoutGroup>();
  const Edges padding = layout ? layout->GetSettings().padding : Edges{};
  return m_Parent.Width() - m_Across.start.value_or(padding.left) - m_Across.end.value_or(padding.right);
}

Node& Slot::Make(std::string_view name, Vec2 size) const {
  const Placement x = Resolve(m_Across, size.x);
  const Placement y = Resolve(m_Upward, size.y);
  Node& node = m_Parent.AddChild(m_Name.empty() ? std::string(name) : m_Name);
  node.SetAnchors({x.anchorMin, y.anchorMin}, {x.anchorMax, y.anchorMax})
      .SetOffsets({x.offsetMin, y.offsetMin}, {x.offsetMax, y.offsetMax})
      .SetActive(!m_IsHidden);
  // Whether the piece floats free is settled here, once, so the parent needs its LayoutGroup
  // before its placed children are made.
  if (m_Parent.Get<LayoutGroup>() && (m_Across.IsPlaced() || m_Upward.IsPlaced())) node.Add<IgnoreLayout>();
  return node;
}

Node& Slot::MakeGrowing(std::string_view name, Vec2 size) const {
  Node& node = Make(name, size);
  // The pivot goes to the edge named: 0 for the start, 1 for the end, 0.5 when centred or
  // stretched. The offsets are written back afterwards so that the rectangle stays where Make put
  // it.
  const Vec2 min = node.OffsetMin();
  const Vec2 max = node.OffsetMax();
  return node.SetPivot((node.AnchorMin() + node.AnchorMax()) / 2).SetOffsets(min, max);
}

}  // namespace sumweave::Kit
