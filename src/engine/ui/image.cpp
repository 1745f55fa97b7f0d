/*
 * Holds the settings of a picture and turns them into one sprite command in Draw. The setters call
 * NoteLookChange because KeepsLook lets the draw list reuse old commands, so a setter without that
 * call would leave the old picture on screen.
 */
#include "engine/ui/image.h"

namespace sumweave {

Image& Image::SetSprite(const Sprite* sprite) {
  m_Sprite = sprite;
  NoteLookChange();
  return *this;
}

Image& Image::SetNativeSize() {
  if (m_Sprite) GetNode().SetSize(m_Sprite->size);
  return *this;
}

Image& Image::SetPreserveAspect(bool preserve) {
  m_PreservesAspect = preserve;
  NoteLookChange();
  return *this;
}

Image& Image::SetSliceScale(float scale) {
  m_SliceScale = scale;
  NoteLookChange();
  return *this;
}

Image& Image::SetFillAmount(float amount) {
  m_FillAmount = Clamp01(amount);
  NoteLookChange();
  return *this;
}

Image& Image::SetFillOrigin(FillOrigin origin) {
  m_FillOrigin = origin;
  NoteLookChange();
  return *this;
}

Image& Image::SetGrey(float grey) {
  m_Grey = Clamp01(grey);
  NoteLookChange();
  return *this;
}

Image& Image::SetGradient(std::optional<Gradient> gradient) {
  m_Gradient = gradient;
  NoteLookChange();
  return *this;
}

Rect Image::ShownRect(const Rect& bounds) const {
  if (!m_Sprite || m_Sprite->slice || !m_PreservesAspect) return bounds;
  // The smaller ratio makes the whole sprite fit. A 50 by 50 sprite in bounds of 200 by 100 has
  // ratios 4 and 2, so it shows at 100 by 100 in the centre.
  const float scale = std::min(bounds.Width() / m_Sprite->size.x, bounds.Height() / m_Sprite->size.y);
  return Rect::Around(bounds.Center(), m_Sprite->size * scale);
}

// With the origin at Right and an amount of 0.25, the part runs from 0.75 of the width to the
// right edge, at full height.
Rect Image::FilledPart(const Rect& rect) const {
  switch (m_FillOrigin) {
    case FillOrigin::Left: return {rect.min, rect.At({m_FillAmount, 1})};
    case FillOrigin::Right: return {rect.At({1 - m_FillAmount, 0}), rect.max};
    case FillOrigin::Bottom: return {rect.min, rect.At({1, m_FillAmount})};
    case FillOrigin::Top: return {rect.At({0, 1 - m_FillAmount}), rect.max};
  }
  return rect;
}

void Image::Draw(const Painter& painter) const {
  // A plain fill goes on with a null sprite.
  if (!m_Sprite && !m_IsPlainFill) return;

  SpriteDraw content{m_Sprite, m_SliceScale, m_Grey};
  Color color = GetColor();
  if (m_Gradient) {
    content.endColor = color * m_Gradient->end;
    content.isGradientVertical = m_Gradient->isVertical;
    color = color * m_Gradient->start;
  }
  // A partial fill narrows the clip and not the rectangle, so the sprite is cut off where
  // squeezing it would distort it.
  const Rect rect = ShownRect(painter.Bounds());
  (m_FillAmount < 1 ? painter.Clipped(FilledPart(rect)) : painter).Draw(content, rect, color);
}

Tween TweenFillAmount(Image& image, float to, float duration) {
  return TweenProperty(
      image, [&image] { return image.FillAmount(); }, [&image](float amount) { image.SetFillAmount(amount); },
      to, duration);
}

}  // namespace sumweave
