#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/stage.h"

namespace sumweave {
namespace {

struct LaidRow {
  std::vector<Node*> nodes;
  Vec2 size;
};

std::vector<LaidRow> RowsOf(const Node& parent, const LayoutGroup::Settings& settings,
                            std::vector<const LayoutGroup*>& inners) {
  std::vector<LaidRow> rows;
  inners.clear();
  for (Node* child : parent.Children()) {
    if (!child->IsActiveSelf() || child->Get<IgnoreLayout>()) continue;
    if (auto* inner = child->Get<LayoutGroup>()) {
      inner->Rebuild();
      inners.push_back(inner);
    }

    if (rows.empty() || std::ssize(rows.back().nodes) == settings.columns) rows.emplace_back();
    LaidRow& row = rows.back();
    row.size.x += child->Width() + (row.nodes.empty() ? 0 : settings.spacing.x);
    row.size.y = std::max(row.size.y, child->Height());
    row.nodes.push_back(child);
  }
  return rows;
}

}  // namespace

// While the tree stands, a group that was arranged in the last layout still is, so the layout passes it
// over. What it reads besides the tree, whether it is live and its settings, it notes itself: a group that
// was not live while the tree changed, or whose settings changed after it ran, has something to do.
void LayoutGroup::OnCreate() {
  TheStage().layoutDue.ConnectPassable(*this, [this] {
    if (IsActiveAndEnabled()) Rebuild();
  });
  Rebuild();
}

void LayoutGroup::OnEnable() { Engine::Get().NoteLayoutChange(); }

bool LayoutGroup::IsArranged() const {
  // While nothing in the tree has changed, the groups inside are still there.
  return m_ArrangedAt == Engine::Get().TreeChanges() && m_ArrangedWith == m_Settings &&
         std::ranges::all_of(m_Inners, &LayoutGroup::IsArranged);
}

LayoutGroup::Settings& LayoutGroup::EditSettings() {
  Engine::Get().NoteLayoutChange();
  GetNode().NoteChange();
  return m_Settings;
}

void LayoutGroup::Rebuild() {
  Engine& engine = Engine::Get();
  if (IsArranged()) return;
  ++m_Arrangements;
  Arrange();
  // Its own size may have changed meanwhile.
  m_ArrangedAt = engine.TreeChanges();
  m_ArrangedWith = m_Settings;
}

void LayoutGroup::Arrange() {
  Node& node = GetNode();
  const std::vector<LaidRow> rows = RowsOf(node, m_Settings, m_Inners);
  Vec2 size{0, rows.empty() ? 0 : -m_Settings.spacing.y};
  for (const LaidRow& row : rows)
    size = {std::max(size.x, row.size.x), size.y + row.size.y + m_Settings.spacing.y};

  const Edges& padding = m_Settings.padding;
  if (m_Settings.fitsWidth) node.SetWidth(size.x + padding.left + padding.right);
  if (m_Settings.fitsHeight) node.SetHeight(size.y + padding.top + padding.bottom);

  const Vec2 alignment = m_Settings.alignment;
  const Vec2 anchor = node.LocalRect().Inset(padding).At(alignment);
  std::vector<std::pair<Node*, Vec2>> arrangement;
  float top = anchor.y + size.y * (1 - alignment.y);
  for (const LaidRow& row : rows) {
    float left = anchor.x - row.size.x * alignment.x;
    for (Node* child : row.nodes) {
      const Vec2 corner{left, top - row.size.y + (row.size.y - child->Height()) * alignment.y};
      arrangement.emplace_back(child, corner + child->Size() * child->Pivot());
      left += child->Width() + m_Settings.spacing.x;
    }
    top -= row.size.y + m_Settings.spacing.y;
  }

  if (arrangement == m_Arrangement) return;
  m_Arrangement = std::move(arrangement);
  for (const auto& [child, position] : m_Arrangement) child->SetLocalPosition(position);
}

}  // namespace sumweave
