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
// A leaf coming back lifts and stands by the gutter, little of its front seen, until the screen beneath has
// changed.
constexpr float kCloseLifted = 0.74f;
constexpr float kCloseUpright = 0.58f;
constexpr float kInkTime = 0.1f;
constexpr float kRestBeforeTurningAway = 2.0f / 60;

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
// The paper's top and bottom edges, with the page's own edges and the rows between them.
constexpr int kPageTopRow = 1;
constexpr int kPageBottomRow = kRows + 1;
using Leaf = std::array<LeafRow, kRows + 3>;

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

// The first and the last strip show the sprite's borders unstretched; the others share its middle. The rows
// at the page's edges bound what a picture of the page covers.
Leaf Bend(const Sprite& sprite, const Rect& paper, float turn) {
  const Edges border = sprite.slice.value_or(Edges());
  const float height = sprite.size.y;
  Leaf leaf;
  leaf.front() = BendRow(paper, paper.max.y, 0, turn);
  leaf[kPageTopRow] = BendRow(paper, paper.max.y - kLeafOverhang.top, kLeafOverhang.top / height, turn);
  for (int row = kPageTopRow + 1; row < kPageBottomRow; ++row) {
    const float t = static_cast<float>(row - kPageTopRow - 1) / (kRows - 2);
    const float y = Lerp(paper.max.y - border.top, paper.min.y + border.bottom, t);
    leaf[row] = BendRow(paper, y, Lerp(border.top, height - border.bottom, t) / height, turn);
  }
  leaf[kPageBottomRow] =
      BendRow(paper, paper.min.y + kLeafOverhang.bottom, 1 - kLeafOverhang.bottom / height, turn);
  leaf.back() = BendRow(paper, paper.min.y, 1, turn);
  return leaf;
}

void AddQuad(MeshDraw& mesh, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  mesh.vertices.insert(mesh.vertices.end(), {a, b, c, a, c, d});
}

// From the gutter outwards, which is also from the lowest part to the highest. `isBack` takes the part of the
// leaf that shows its back, or else its front, between rows `first` and `last`; `place` gives a point its
// texture's coordinates.
MeshDraw LeafMesh(const Leaf& leaf, bool isBack, const auto& place, int first = 0,
                  int last = static_cast<int>(Leaf().size()) - 1) {
  MeshDraw mesh;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = first; row < last; ++row) {
      if (leaf[row][column].isBack != isBack) continue;
      const auto at = [&](int r, int c) { return place(leaf[r][c]); };
      AddQuad(mesh, at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row + 1, column));
    }
  }
  return mesh;
}

MeshDraw PaperMesh(const Sprite& sprite, const Leaf& leaf, bool isBack, int first = 0,
                   int last = static_cast<int>(Leaf().size()) - 1) {
  MeshDraw mesh = LeafMesh(
      leaf, isBack, [](const LeafPoint& point) { return point.seen; }, first, last);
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
  for (size_t row = 0; row + 1 < leaf.size(); ++row) {
    const auto upper = ShadowAcross(leaf[row], page);
    const auto lower = ShadowAcross(leaf[row + 1], page);
    for (size_t i = 0; i + 1 < upper.size(); ++i)
      AddQuad(mesh, upper[i], upper[i + 1], lower[i + 1], lower[i]);
  }
  return mesh;
}

// The part of a picture of the canvas that lay on `onCanvas`, laid out by `toLocal`.
MeshDraw FlatPicture(std::shared_ptr<const Snapshot> picture, const Rect& onCanvas, const Affine& toLocal) {
  MeshDraw mesh{.snapshot = std::move(picture)};
  const auto at = [&](Vec2 point) { return Vertex{toLocal.Point(point), CanvasToPicture(point)}; };
  AddQuad(mesh, at(onCanvas.min), at({onCanvas.max.x, onCanvas.min.y}), at(onCanvas.max),
          at({onCanvas.min.x, onCanvas.max.y}));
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
  const auto turnAway = [this](float rest) {
    return [this, rest](Sequence& turn) {
      TakePicture(true);
      const float lifted = m_Picture ? kOpenLifted : kLifted;
      SetOpacity(m_Picture ? 1 : 0);
      const float lifting = BookUI::kOpenChangeTime - rest;
      const float crossing = BookUI::FlipPageTime - BookUI::kOpenChangeTime - kSettleTime;
      turn.AppendInterval(rest)
          .Append(Swing(0, lifted, lifting))
          .Join(TweenOpacity(*this, 1, lifting))
          .Append(Swing(lifted, kOverGutter, crossing))
          .Join(Sequence(*this)
                    .AppendInterval(crossing / 2)
                    .Append(TweenValue(*this, 1, 0, crossing / 2,
                                       [this](float alpha) { m_AroundAlpha = alpha; })))
          .Append(Swing(kOverGutter, 1, kSettleTime));
    };
  };
  animator.Define("Turning", turnAway(0));
  // What opens over the page as it goes is first drawn while the page still lies flat, which costs little.
  animator.Define(BookUI::kTurnAway, turnAway(kRestBeforeTurningAway));
  // A leaf coming back stands up by the gutter until the screen beneath has changed, and then lands with it
  // on its front.
  animator.Define("Close", [this](Sequence& turn) {
    TakePicture(false);
    SetOpacity(1);
    const float landing = BookUI::FlipPageTime - BookUI::kCloseChangeTime;
    turn.Append(Swing(1, kCloseLifted, kSettleTime))
        .Append(Swing(kCloseLifted, kCloseUpright, BookUI::kCloseChangeTime - kSettleTime))
        .Append(TweenValue(*this, kCloseUpright, 0.0f, landing,
                           [this](float leafTurn) {
                             m_Turn = leafTurn;
                             TakeArrivingPicture();
                           })
                    .SetEase(Ease::Linear))
        .Join(TweenValue(*this, 1, 0, landing, [this](float alpha) {
          m_AroundAlpha = alpha;
          // A blank leaf fades over the new page; one that carries it is the new page.
          SetOpacity(m_Arriving ? 1 : alpha);
        }));
  });
}

// Until a blank leaf has covered it, or one that carries the new page has landed.
bool PageTurn::IsLeavingPageUnder() const {
  return !m_IsOpening && (m_Arriving ? m_Turn > 0 : m_Turn > kLifted);
}

void PageTurn::TakeArrivingPicture() {
  if (m_Arriving || !m_Book) return;
  m_Arriving = m_Book->TakeArrivingPage();
  if (!m_Arriving) return;
  m_ArrivingToCanvas = GetNode().LocalToCanvas();
  // What of the front is already seen takes the new page on quickly, rather than at once.
  m_ArrivingAlpha = 0;
  TweenValue(*this, 0.0f, 1.0f, kInkTime, [this](float alpha) { m_ArrivingAlpha = alpha; });
}

void PageTurn::TakePicture(bool isOpen) {
  m_IsOpening = isOpen;
  // Where the turn starts, even before its first swing.
  m_Turn = isOpen ? 0 : 1;
  m_Picture = m_Book ? m_Book->TakeLeavingPage() : nullptr;
  m_Arriving.reset();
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
  // The leaving page lies on bare paper, which hides the new screen beneath from the change on: only the
  // landing leaf shows it.
  if (m_Picture && IsLeavingPageUnder()) {
    DrawMesh(painter, PaperMesh(*m_Leaf, Bend(*m_Leaf, paper, 0), false), GetColor());
  }
  if (m_Picture) DrawPicture(painter, page);
  if (m_Turn > 0) DrawMesh(painter, ShadowMesh(leaf, page), GetColor());
  const std::shared_ptr<const Snapshot>& onFront = m_IsOpening ? m_Picture : m_Arriving;
  const Affine& frontToCanvas = m_IsOpening ? m_PictureToCanvas : m_ArrivingToCanvas;
  if (onFront && m_IsOpening && m_Turn <= 0) {
    DrawMesh(painter, PaperMesh(*m_Leaf, leaf, false), GetColor());
    if (const std::optional<Affine> takenToLocal = frontToCanvas.Inverse()) {
      DrawMesh(painter, FlatPicture(onFront, frontToCanvas.Bounds(page), *takenToLocal), GetColor());
    }
  } else if (onFront) {
    // The picture of the page hides the paper, but for the room around the page, and while it inks in.
    const float alpha = m_IsOpening ? 1 : m_ArrivingAlpha;
    if (alpha < 1) {
      DrawMesh(painter, PaperMesh(*m_Leaf, leaf, false), GetColor());
    } else {
      DrawMesh(painter, PaperMesh(*m_Leaf, leaf, false, 0, kPageTopRow), GetColor());
      DrawMesh(painter, PaperMesh(*m_Leaf, leaf, false, kPageBottomRow), GetColor());
    }
    const auto place = [&frontToCanvas](const LeafPoint& point) {
      return Vertex{point.seen.position, CanvasToPicture(frontToCanvas.Point(point.flat)), point.seen.color};
    };
    MeshDraw front = LeafMesh(leaf, false, place, kPageTopRow, kPageBottomRow);
    front.snapshot = onFront;
    DrawMesh(painter, std::move(front), GetColor().WithAlpha(GetColor().a * alpha));
  } else {
    DrawMesh(painter, PaperMesh(*m_Leaf, leaf, false), GetColor());
  }
  DrawMesh(painter, PaperMesh(*m_Leaf, leaf, true), GetColor());
}

// What lay outside the page stays where it lay, fading, except where the page grows over it. A page coming
// back lies on the leaving one, which shows beneath until the leaf covers it. Each part is one flat quad,
// which costs no more than a sprite.
void PageTurn::DrawPicture(const Painter& painter, const Rect& page) const {
  const std::optional<Affine> canvasToLocal = GetNode().LocalToCanvas().Inverse();
  const std::optional<Affine> takenToLocal = m_PictureToCanvas.Inverse();
  if (!canvasToLocal || !takenToLocal) return;
  const auto drawFlat = [&](const Rect& onCanvas, const Affine& toLocal, float alpha) {
    if (onCanvas.Width() <= 0 || onCanvas.Height() <= 0) return;
    DrawMesh(painter, FlatPicture(m_Picture, onCanvas, toLocal), kWhite.WithAlpha(alpha));
  };

  const Rect taken = m_PictureToCanvas.Bounds(page);
  if (m_AroundAlpha > 0) {
    const Rect screen = Rect::Around({}, TheStage().CanvasSize());
    const Rect covered = taken.Union(GetNode().LocalToCanvas().Bounds(page));
    drawFlat({{screen.min.x, covered.max.y}, screen.max}, *canvasToLocal, m_AroundAlpha);
    drawFlat({screen.min, {screen.max.x, covered.min.y}}, *canvasToLocal, m_AroundAlpha);
    drawFlat({{screen.min.x, covered.min.y}, {covered.min.x, covered.max.y}}, *canvasToLocal, m_AroundAlpha);
    drawFlat({{covered.max.x, covered.min.y}, {screen.max.x, covered.max.y}}, *canvasToLocal, m_AroundAlpha);
  }
  if (IsLeavingPageUnder()) drawFlat(taken, *takenToLocal, 1);
}

}  // namespace sumweave::Kit
