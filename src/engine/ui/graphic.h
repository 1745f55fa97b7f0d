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
  void SetColor(const Color& color);
  // The colour's alpha, as opposed to the node's, which also fades the children.
  void SetOpacity(float alpha);

  bool Draws() const final { return true; }
  virtual void Draw(const Painter& painter) const = 0;

  // Whether what Draw gives follows only from the node's placement and from settings each of whose changes
  // calls NoteLookChange, so that the draw list can take its commands from the last list until one of them
  // changes. A graphic that moves by itself, as particles do, keeps the default and is asked every frame.
  virtual bool KeepsLook() const { return false; }

 protected:
  // Stamps the node, as a change to its placement does, so that the stage's walk sees it.
  void NoteLookChange() { NoteChangeToNode(); }

 private:
  Color m_Color;
};

Tween TweenColor(Graphic& graphic, Color to, double duration);
Tween TweenOpacity(Graphic& graphic, float to, double duration);

}  // namespace sumweave
