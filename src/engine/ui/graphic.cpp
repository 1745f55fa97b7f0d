/*
 * Turns the drawing of one node into commands on the draw list. A Painter carries the node's
 * transform and clip; Transformed and Clipped hand out altered copies, and Draw fades, culls and
 * appends. The setters of Graphic note a change only if the value differs, so a repeated value
 * costs no redraw.
 */
#include "engine/ui/graphic.h"

#include "engine/core/engine.h"
#include "engine/ui/stage_walk.h"

namespace sumweave {
namespace {

// Half a step of an 8-bit channel: a fainter alpha would round to 0.
constexpr float kFaintest = 0.5f / 255;

}  // namespace

Painter::Painter(DrawList& list, const PlacedNode& placed)
    : m_List(list),
      m_Placed(placed),
      m_ToCanvas(placed.toCanvas),
      m_Clip(placed.clip),
      m_IsResizing(placed.isRescaling || placed.node->ResizedInFrame() == Engine::Get().FrameCount()) {}

const Rect& Painter::Bounds() const { return m_Placed.rect; }

Painter Painter::Transformed(const Affine& toLocal) const {
  Painter inner = *this;
  inner.m_ToCanvas = m_ToCanvas * toLocal;
  inner.m_IsResizing = true;
  return inner;
}

Painter Painter::Clipped(const Rect& rect) const {
  Painter inner = *this;
  // The clip is a rectangle on the canvas, so a rotated `rect` clips to the upright box around it.
  inner.m_Clip = m_Clip.Intersection(m_ToCanvas.Bounds(rect));
  return inner;
}

void Painter::Draw(decltype(DrawCommand::content) content, const Rect& rect, Color color) const {
  color.a = Clamp01(color.a) * m_Placed.alpha;
  // A gradient may start clear and still be seen. With a start alpha of 0, an end of 0.8 and a
  // node alpha of 0.5, `strongest` becomes 0.4 and the sprite is kept.
  float strongest = color.a;
  if (auto* sprite = std::get_if<SpriteDraw>(&content); sprite && sprite->endColor) {
    sprite->endColor->a *= m_Placed.alpha;
    strongest = std::max(strongest, sprite->endColor->a);
  }
  if (strongest < kFaintest || rect.IsEmpty() || m_ToCanvas.Bounds(rect).Intersection(m_Clip).IsEmpty())
    return;
  m_List.emplace_back(std::move(content), m_ToCanvas, rect, color, m_Clip, m_Placed.mask, m_IsResizing);
}

void Graphic::SetColor(const Color& color) {
  if (color == m_Color) return;
  m_Color = color;
  NoteLookChange();
}

void Graphic::SetOpacity(float alpha) {
  if (alpha == m_Color.a) return;
  m_Color.a = alpha;
  NoteLookChange();
}

Tween TweenColor(Graphic& graphic, Color to, double duration) {
  return TweenProperty(
      graphic, [&graphic] { return graphic.GetColor(); },
      [&graphic](Color color) { graphic.SetColor(color); }, to, duration);
}

Tween TweenOpacity(Graphic& graphic, float to, double duration) {
  return TweenProperty(
      graphic, [&graphic] { return graphic.GetColor().a; },
      [&graphic](float alpha) { graphic.SetOpacity(alpha); }, to, duration);
}

}  // namespace sumweave
