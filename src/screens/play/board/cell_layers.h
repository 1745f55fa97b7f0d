#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

class Image;

// One of the three views of a cell. Each lies in a layer of its own, so that no fill covers a neighbour's
// outline. The node is the cell's place, measured from the board's lower left corner.
class CellLayer : public Component {
 public:
  // Lifts the view above the tutorial's mask, or puts it back.
  void SetHighLayer(bool isHigh, int order);
  // The dip in size with which a cell joins in the pulse of a valid line.
  Tween PlayVaildScaleAni();
  Node& GetContent() const { return *m_Content; }

  // Set by the template.
  Node* m_Content = nullptr;

 protected:
  void Place(Vec2 size, Vec2 showPos);
};

// A cell's fill, and the shadow of one that has no cell below it.
class CellBG : public CellLayer {
 public:
  static constexpr Color ShadowColor{0, 0, 0, 0.1f};

  void SetData(Vec2 size, Vec2 showPos, bool hasDown);
  void UpdateUI(int index);

  // In a pulse the shadow vanishes, the fill blinks, and the shadow fades in again.
  void OnVaildStart();
  Tween PlayVaildAni();
  void PlayShadowAni();

  // Set by the template.
  Image* m_BGImage = nullptr;
  Image* m_ShadowImage = nullptr;

 private:
  Tween m_ShadowAni;
};

// A cell's outline.
class CellOutline : public CellLayer {
 public:
  // Moves the outline's node to the layer of a colour index.
  using ChangeLayerAction = std::function<void(Node&, int index)>;

  void Init(ChangeLayerAction changeLayerAction) { m_ChangeLayerAction = std::move(changeLayerAction); }
  void SetData(Vec2 size, Vec2 showPos) { Place(size, showPos); }
  void UpdateUI(int index);

  // Set by the template.
  Image* m_OutlineImage = nullptr;

 private:
  ChangeLayerAction m_ChangeLayerAction;
};

CellBG& BuildCellBG(Node& parent);
CellOutline& BuildCellOutline(Node& parent);

}  // namespace sumweave
