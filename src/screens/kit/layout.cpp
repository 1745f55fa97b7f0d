#include "screens/kit/layout.h"

#include <algorithm>

#include "common/screen_adapter.h"
#include "engine/core/engine.h"
#include "engine/core/stage.h"
#include "engine/ui/mask.h"

namespace sumweave::Kit {
namespace {

class WidthLimit : public Component {
 public:
  explicit WidthLimit(float maxWidth) : m_MaxWidth(maxWidth) {}

  void SetMaxWidth(float maxWidth) {
    m_MaxWidth = maxWidth;
    Fit();
  }

  void ShareWith(std::vector<Handle<WidthLimit>> partners) {
    m_Partners = std::move(partners);
    Fit();
  }

 private:
  // What a fit finds follows from the tree, from which of the rows are live, and from their scales, which
  // anything else may set too. So the layout passes it over while none of those has changed.
  void OnCreate() override {
    GetNode().LayOutOnScaleChange();
    TheStage().layoutDue.ConnectPassable(*this, [this] { Fit(); });
  }
  void OnEnable() override { Engine::Get().NoteLayoutChange(); }
  void OnDisable() override { Engine::Get().NoteLayoutChange(); }

  // The scale that this row needs by itself.
  float Need() const { return m_MaxWidth / std::max(m_MaxWidth, GetNode().Width()); }

  // Each sets the scale of all, so that the last of them to be laid out in a frame, which finds every row at
  // its new width, settles it.
  void Fit() {
    if (!IsActiveAndEnabled()) return;
    float scale = Need();
    for (const Handle<WidthLimit>& partner : m_Partners) {
      if (partner && partner->IsActiveAndEnabled()) scale = std::min(scale, partner->Need());
    }
    GetNode().SetScale(scale);
    for (const Handle<WidthLimit>& partner : m_Partners) {
      if (partner && partner->IsActiveAndEnabled()) partner->GetNode().SetScale(scale);
    }
  }

  float m_MaxWidth;
  std::vector<Handle<WidthLimit>> m_Partners;  // rows shown with this one, which keep one scale
};

Node& AddFlow(const Slot& slot, std::string_view name, LayoutGroup::Settings settings) {
  settings.fitsWidth = settings.columns != 1 && !slot.HasWidth();
  settings.fitsHeight = !slot.HasHeight();
  Node& node = slot.MakeGrowing(name, {slot.Room(), 0});
  node.Add<LayoutGroup>(settings);
  return node;
}

}  // namespace

Node& AddGroup(const Slot& slot) {
  Node& node = slot.Make("Group", {slot.Room(), 0});
  if (slot.HasHeight()) return node;
  return node.SetAnchors({node.AnchorMin().x, 0}, {node.AnchorMax().x, 1})
      .SetOffsets({node.OffsetMin().x, 0}, {node.OffsetMax().x, 0});
}

Node& AddSafeArea(Node& parent) {
  const DeviceFacts& device = TheDevice().Facts();
  const auto toUnits = [](int pixels) { return static_cast<float>(pixels) * TheStage().UnitsPerPixel(); };
  return parent.AddChild("SafeArea")
      .Stretch({.top = toUnits(device.safeAreaTopInset), .bottom = toUnits(device.safeAreaBottomInset)});
}

Node& AddScreenColumn(Node& parent) {
  return AddGroup(In(parent, "Column").Top(0).Bottom(0).Width(kScreenWidth));
}

Node& AddRow(const Slot& slot, float gap, Vec2 alignment) {
  return AddFlow(slot, "Row", LayoutGroup::Row(gap, alignment));
}

Node& AddColumn(const Slot& slot, float gap, const Edges& padding) {
  return AddFlow(slot, "Column", {.spacing = {0, gap}, .padding = padding, .alignment = Anchor::kTop});
}

Node& AddGrid(const Slot& slot, int columns, Vec2 gap) {
  return AddFlow(slot, "Grid", {.columns = columns, .spacing = gap, .alignment = Anchor::kTopLeft});
}

void AddSpace(Node& parent, float length) {
  const bool isColumn = parent.Get<LayoutGroup>()->GetSettings().columns == 1;
  In(parent).Make("Space", isColumn ? Vec2{0, length} : Vec2{length, 0});
}

float SpareHeight() { return std::max(ScreenAdapter::GetUISize().y - Stage::kReferenceSize.y, 0.0f); }

void LowerBySpare(Node& node, float baseHeight, float topShare, float bottomShare) {
  const Vec2 offsetMin = node.OffsetMin();
  const Vec2 offsetMax = node.OffsetMax();
  const Vec2 bottomLine{0, bottomShare};
  const Vec2 topLine{0, topShare};
  node.SetAnchors(node.AnchorMin() - bottomLine, node.AnchorMax() - topLine)
      .SetOffsets(offsetMin + bottomLine * baseHeight, offsetMax + topLine * baseHeight);
}

void LimitWidth(Node& row, float maxWidth) {
  if (WidthLimit* limit = row.Get<WidthLimit>()) return limit->SetMaxWidth(maxWidth);
  row.Add<WidthLimit>(maxWidth);
}

void ShrinkTogether(const std::vector<Node*>& rows) {
  std::vector<Handle<WidthLimit>> limits;
  for (Node* row : rows) limits.emplace_back(row->Get<WidthLimit>());
  for (const Handle<WidthLimit>& limit : limits) {
    if (limit) limit->ShareWith(limits);
  }
}

ViewportParts AddViewport(const Slot& slot) {
  Node& node = AddGroup(slot);
  node.Add<Mask>();
  return {node, In(node).Left(0).Right(0).Top(0).MakeGrowing("Content", {})};
}

ScrollParts AddScrollArea(const Slot& slot) {
  const auto [node, content] = AddViewport(slot);
  return {node, content, node.Add<ScrollView>(content, Axis::Vertical)};
}

ScrollParts AddScrollColumn(const Slot& slot, float gap) {
  // Keeps the first outline and the last shadow clear of the mask.
  constexpr Edges kPadding{.top = 4, .bottom = 40};
  const ScrollParts scroll = AddScrollArea(slot);
  scroll.content.Add<LayoutGroup>(LayoutGroup::Settings{
      .spacing = {0, gap}, .padding = kPadding, .alignment = Anchor::kTop, .fitsHeight = true});
  return scroll;
}

}  // namespace sumweave::Kit
