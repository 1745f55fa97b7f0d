#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace sumweave {

enum class FillOrigin { Left, Right, Bottom, Top };

// Two colours that multiply an image's own: from left to right, or from top to bottom.
struct Gradient {
  Color start;
  Color end;
  bool isVertical = false;
};

// Shows a sprite, tinted by its colour. A sliced sprite fills the node; any other keeps its proportions
// inside it unless told to stretch. With no sprite it shows nothing.
class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(const Sprite* sprite) : m_Sprite(sprite) {}
  explicit Image(std::string_view spriteName) : m_Sprite(FindSprite(spriteName)) {}
  // A plain fill of the node's rectangle.
  explicit Image(const Color& color) : m_IsPlainFill(true) { SetColor(color); }

  const Sprite* GetSprite() const { return m_Sprite; }
  Image& SetSprite(const Sprite* sprite);
  Image& SetSprite(std::string_view name) { return SetSprite(FindSprite(name)); }
  // Gives the node the sprite's own size.
  Image& SetNativeSize();
  Image& SetPreserveAspect(bool preserve);
  Image& SetSliceScale(float scale);

  // The share of the image that shows, counted from the fill origin.
  float FillAmount() const { return m_FillAmount; }
  Image& SetFillAmount(float amount);
  Image& SetFillOrigin(FillOrigin origin);

  // From 0, full colour, to 1, none.
  float Grey() const { return m_Grey; }
  Image& SetGrey(float grey);
  Image& SetGradient(std::optional<Gradient> gradient);

  void Draw(const Painter& painter) const override;
  bool KeepsLook() const override { return true; }

 private:
  Rect ShownRect(const Rect& bounds) const;
  Rect FilledPart(const Rect& rect) const;

  const Sprite* m_Sprite = nullptr;
  std::optional<Gradient> m_Gradient;
  float m_SliceScale = 1;
  float m_FillAmount = 1;
  float m_Grey = 0;
  FillOrigin m_FillOrigin = FillOrigin::Left;
  bool m_PreservesAspect = true;
  bool m_IsPlainFill = false;
};

Tween TweenFillAmount(Image& image, float to, float duration);

}  // namespace sumweave
