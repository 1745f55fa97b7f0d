#include "screens/kit/page_turn.h"

#include <array>
#include <numbers>

#include "engine/core/node.h"
#include "engine/core/stage.h"
#include "engine/ui/animator.h"
#include "game/frame/book_ui.h"
#include "screens/kit/theme.h"

namespace sumweave::Kit {
namespace {

constexpr int kColumns = 36;
constexpr int kRows = 10;

// The share of the turn by which the outer edge is ahead of the bound one, and the bottom ahead of the top:
// a hand lifts a page by its lower corner.
constexpr float kEdgeLead = 0.75f;
constexpr float kCornerLead = 0.3f;
// Until the first the leaf still hides the page, and from the second on little of it is on screen. The part
// of the turn in between gets most of the time.
constexpr float kLifted = 0.2f;
// A leaf that carries the leaving screen away lifts less before the new one is under it, so that little bare
// paper shows beneath its corner.
constexpr float kOpenLifted = 0.08f;
constexpr float kOverGutter = 0.68f;
constexpr float kSettleTime = 0.07f;

// In page widths.
constexpr float kEyeHeight = 6;
constexpr float kShadowSlant = 0.3f;
constexpr float kShadowBlur = 0.3f;

constexpr float kShadowAlpha = 0.3f;
constexpr Color kUprightShade = Color::Hex(0xD9C29C);
// The sprite has room above and below the page for the paper's curve.
constexpr Edges kLeafOverhang{0, 12, 2, 24};

struct LeafPoint {
  Vec2 ground;  // what it lies over
  float height;
  Vertex seen;
  Vec2 flat;    // where it lies before the turn
  bool isBack;  // the paper from here outwards shows its back
};
using LeafRow = std::array<LeafPoint, kColumns + 1>;
using Leaf = std::array<LeafRow, kRows + 1>;

// Paper bends but doesn't stretch, so a row is laid out in equal steps, each at its own angle to the table.
LeafRow BendRow(const Rect& page, float y, float v, float turn) {
  const float towardsBottom = (page.max.y - y) / page.Height();
  const float step = page.Width() / kColumns;
  const float eyeHeight = kEyeHeight * page.Width();
  LeafRow row;
  Vec2 ground{page.min.x, y};
  float height = 0;
  for (int column = 0; column <= kColumns; ++column) {
    const float u = static_cast<float>(column) / kColumns;
    const float lag = kEdgeLead * (1 - u) + kCornerLead * u * (1 - towardsBottom);
    const float angle = std::numbers::pi_v<float> * Clamp01(turn * (1 + kEdgeLead) - lag);
    const float slope = std::sin(angle);

    const Vec2 seen = page.Center() + (ground - page.Center()) * (eyeHeight / (eyeHeight - height));
    row[column] = {ground,
                   height,
                   {seen, {u, v}, Lerp(kWhite, kUprightShade, slope * slope * slope)},
                   {page.min.x + u * page.Width(), y},
                   std::cos(angle) < 0};
    ground.x += step * std::cos(angle);
    height += step * slope;
  }
  return row;
}

// The first and the last strip show the sprite's borders unstretched; the others share its middle.
Leaf Bend(const Sprite& sprite, const Rect& page, float turn) {
  const Edges border = sprite.slice.value_or(Edges());
  Leaf leaf;
  leaf.front() = BendRow(page, page.max.y, 0, turn);
  leaf.back() = BendRow(page, page.min.y, 1, turn);
  for (int row = 1; row < kRows; ++row) {
    const float t = static_cast<float>(row - 1) / (kRows - 2);
    const float y = Lerp(page.max.y - border.top, page.min.y + border.bottom, t);
    leaf[row] = BendRow(page, y, Lerp(border.top, sprite.size.y - border.bottom, t) / sprite.size.y, turn);
  }
  return leaf;
}

void AddQuad(MeshDraw& mesh, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  mesh.vertices.insert(mesh.vertices.end(), {a, b, c, a, c, d});
}

// From the gutter outwards, which is also from the lowest part to the highest. `isBack` takes the part of the
// leaf that shows its back, or else its front; `place` gives a point its texture's coordinates.
MeshDraw LeafMesh(const Leaf& leaf, bool isBack, const auto& place) {
  MeshDraw mesh;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (leaf[row][column].isBack != isBack) continue;
      const auto at = [&](int r, int c) { return place(leaf[r][c]); };
      AddQuad(mesh, at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row + 1, column));
    }
  }
  return mesh;
}

MeshDraw PaperMesh(const Sprite& sprite, const Leaf& leaf, bool isBack) {
  MeshDraw mesh = LeafMesh(leaf, isBack, [](const LeafPoint& point) { return point.seen; });
  mesh.sprite = &sprite;
  return mesh;
}

// Where a point of the canvas lies in a picture of it.
Vec2 CanvasToPicture(Vec2 point) {
  const Vec2 size = TheStage().CanvasSize();
  return {point.x / size.x + 0.5f, 0.5f - point.y / size.y};
}

// Across one row: the gutter, the end of the full shadow, and the end of its blur.
std::array<Vertex, 3> ShadowAcross(const LeafRow& row, const Rect& page) {
  float reach = page.min.x;
  for (const LeafPoint& point : row) reach = std::max(reach, point.ground.x + point.height * kShadowSlant);
  const float blur = row.back().height * kShadowBlur;
  const float y = std::clamp(row.front().ground.y, page.min.y, page.max.y);
  const auto at = [&](float x, float alpha) {
    return Vertex{{std::clamp(x, page.min.x, page.max.x), y}, {}, kShadow.WithAlpha(alpha)};
  };
  return {at(page.min.x, kShadowAlpha), at(reach - blur, kShadowAlpha), at(reach + blur / 2, 0)};
}

MeshDraw ShadowMesh(const Leaf& leaf, const Rect& page) {
  MeshDraw mesh;
  for (int row = 0; row < kRows; ++row) {
    const auto upper = ShadowAcross(leaf[row], page);
    const auto lower = ShadowAcross(leaf[row + 1], page);
    for (size_t i = 0; i + 1 < upper.size(); ++i)
      AddQuad(mesh, upper[i], upper[i + 1], lower[i + 1], lower[i]);
  }
  return mesh;
}

void DrawMesh(const Painter& painter, MeshDraw mesh, Color color) {
  if (mesh.vertices.empty()) return;
  Rect bounds{mesh.vertices.front().position, mesh.vertices.front().position};
  for (const Vertex& vertex : mesh.vertices) bounds = bounds.Union({vertex.position, vertex.position});
  painter.Draw(std::move(mesh), bounds, color);
}

}  // namespace

// A blank leaf fades in over the old content as it lifts, or out over the new once it has landed. One that
// carries the leaving screen is there from the start.
void PageTurn::OnCreate() {
  m_Leaf = FindSprite("book/leaf");
  auto& animator = GetNode().GetOrAdd<Animator>();
  animator.Define("Turning", [this](Sequence& turn) {
    TakePicture(true);
    const float lifted = m_Picture.screen ? kOpenLifted : kLifted;
    SetOpacity(m_Picture.screen ? 1 : 0);
    const float crossing = BookUI::FlipPageTime - BookUI::kOpenChangeTime - kSettleTime;
    turn.Append(Swing(0, lifted, BookUI::kOpenChangeTime))
        .Join(TweenOpacity(*this, 1, BookUI::kOpenChangeTime))
        .Append(Swing(lifted, kOverGutter, crossing))
        .Join(Sequence(*this)
                  .AppendInterval(crossing / 2)
                  .Append(
                      TweenValue(*this, 1, 0, crossing / 2, [this](float alpha) { m_AroundAlpha = alpha; })))
        .Append(Swing(kOverGutter, 1, kSettleTime));
  });
  animator.Define("Close", [this](Sequence& turn) {
    TakePicture(false);
    SetOpacity(1);
    const float landing = BookUI::FlipPageTime - BookUI::kCloseChangeTime;
    turn.Append(Swing(1, kOverGutter, kSettleTime))
        .Append(Swing(kOverGutter, kLifted, BookUI::kCloseChangeTime - kSettleTime))
        .Append(Swing(kLifted, 0, kSettleTime))
        .Join(TweenOpacity(*this, 0, landing).SetEase(Ease::InOutSine))
        .Join(TweenValue(*this, 1, 0, landing, [this](float alpha) { m_AroundAlpha = alpha; }));
  });
}

void PageTurn::TakePicture(bool isOpen) {
  m_IsOpening = isOpen;
  m_Picture = m_Book ? m_Book->TakeLeavingPage() : BookUI::LeavingPage{};
  m_PictureToCanvas = GetNode().LocalToCanvas();
  m_AroundAlpha = 1;
}

Tween PageTurn::Swing(float from, float to, float duration) {
  return TweenValue(*this, from, to, duration, [this](float turn) { m_Turn = turn; }).SetEase(Ease::Linear);
}

void PageTurn::Draw(const Painter& painter) const {
  if (!m_Leaf) return;
  const Rect& page = painter.Bounds();
  const Rect paper{page.min - Vec2{0, kLeafOverhang.bottom},
                   page.max + Vec2{kLeafOverhang.right, kLeafOverhang.top}};
  const Leaf leaf = Bend(*m_Leaf, paper, m_Turn);
  DrawPicture(painter, paper);
  if (m_Turn > 0) DrawMesh(painter, ShadowMesh(leaf, page), GetColor());
  DrawMesh(painter, PaperMesh(*m_Leaf, leaf, false), GetColor());
  if (m_Picture.screen && m_IsOpening) {
    MeshDraw front = LeafMesh(leaf, false, [this](const LeafPoint& point) {
      return Vertex{point.seen.position, CanvasToPicture(m_PictureToCanvas.Point(point.flat)),
                    point.seen.color};
    });
    front.snapshot = m_Picture.screen;
    DrawMesh(painter, std::move(front), GetColor());
  }
  DrawMesh(painter, PaperMesh(*m_Leaf, leaf, true), GetColor());
}

// What lay outside the page stays where it lay, fading. A page coming back lies on the leaving one, which
// shows beneath until the leaf covers it.
void PageTurn::DrawPicture(const Painter& painter, const Rect& paper) const {
  const std::optional<Affine> canvasToLocal = GetNode().LocalToCanvas().Inverse();
  const std::optional<Affine> takenToLocal = m_PictureToCanvas.Inverse();
  if (!canvasToLocal || !takenToLocal) return;
  const auto flat = [&](const Rect& onCanvas, const Affine& toLocal, Color color) {
    MeshDraw mesh;
    if (onCanvas.Width() <= 0 || onCanvas.Height() <= 0) return mesh;
    const auto at = [&](Vec2 point) { return Vertex{toLocal.Point(point), CanvasToPicture(point), color}; };
    AddQuad(mesh, at(onCanvas.min), at({onCanvas.max.x, onCanvas.min.y}), at(onCanvas.max),
            at({onCanvas.min.x, onCanvas.max.y}));
    return mesh;
  };
  const Rect taken = m_PictureToCanvas.Bounds(paper);
  if (m_Picture.around && m_AroundAlpha > 0) {
    const Rect screen = Rect::Around({}, TheStage().CanvasSize());
    // A page growing with the book covers what lay beside it.
    const Rect page = taken.Union(GetNode().LocalToCanvas().Bounds(paper));
    const Color color = kWhite.WithAlpha(m_AroundAlpha);
    MeshDraw around{.snapshot = m_Picture.around};
    for (const Rect& part :
         {Rect{{screen.min.x, page.max.y}, screen.max}, Rect{screen.min, {screen.max.x, page.min.y}},
          Rect{{screen.min.x, page.min.y}, {page.min.x, page.max.y}},
          Rect{{page.max.x, page.min.y}, {screen.max.x, page.max.y}}}) {
      const MeshDraw quad = flat(part, *canvasToLocal, color);
      around.vertices.insert(around.vertices.end(), quad.vertices.begin(), quad.vertices.end());
    }
    DrawMesh(painter, std::move(around), kWhite);
  }
  if (m_Picture.screen && !m_IsOpening && m_Turn > kLifted) {
    MeshDraw beneath = flat(taken, *takenToLocal, kWhite);
    beneath.snapshot = m_Picture.screen;
    DrawMesh(painter, std::move(beneath), kWhite);
  }
}

}  // namespace sumweave::Kit
