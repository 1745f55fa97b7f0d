#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/tween.h"
#include "engine/ui/draw_list.h"

namespace sumweave {

struct PlacedNode;

// Adds one node's drawing to the frame, in that node's local space.
class Painter {
 public:
  Painter(DrawList& list, const PlacedNode& placed);

  // The node's own rectangle.
  const Rect& Bounds() const;
  // A painter whose space lies inside this one's. What it draws is taken to be changing in size.
  Painter Transformed(const Affine& toLocal) const;
  Painter Clipped(const Rect& rect) const;

  // Drops what can't be seen.
  void Draw(decltype(DrawCommand::content) content, const Rect& rect, Color color) const;

 private:
  DrawList& m_List;
  const PlacedNode& m_Placed;
  Affine m_ToCanvas;
  Rect m_Clip;
  bool m_IsResizing;
};

// A component that draws.
class Graphic : public Component {
 public:
  const Color& GetColor() const { return m_Color; }
  void SetColor(const Color& color) { m_Color = color; }
  // The colour's alpha, as opposed to the node's, which also fades the children.
  void SetOpacity(float alpha) { m_Color.a = alpha; }

  bool Draws() const final { return true; }
  virtual void Draw(const Painter& painter) const = 0;

 private:
  Color m_Color;
};

Tween TweenColor(Graphic& graphic, Color to, double duration);
Tween TweenOpacity(Graphic& graphic, float to, double duration);

}  // namespace sumweave
