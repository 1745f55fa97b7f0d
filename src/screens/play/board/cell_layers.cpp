/*
 * Holds what the three views of a cell share, and the behaviour of the fill, shadow and outline.
 * Pulses are built from Dip, which ends where it began. As a pulse can be killed midway, each
 * UpdateUI first resets the values that a pulse moves.
 */
#include "screens/play/board/cell_layers.h"

#include "engine/ui/image.h"
#include "puzzle/game_const.h"
#include "screens/play/board/cell_look.h"

namespace sumweave {
namespace {

// Takes a property of `node` to `low` and back to 1.
Tween Dip(Node& node, Tween (*tweenTo)(Node&, float, double), float low) {
  return Sequence(node)
      .Append(tweenTo(node, low, GameConst::Line_Cell_Time1).SetEase(Ease::InOutSine))
      .AppendInterval(GameConst::Line_Cell_Time2)
      .Append(tweenTo(node, 1, GameConst::Line_Cell_Time3).SetEase(Ease::InOutSine));
}

}  // namespace

void CellLayer::SetHighLayer(bool isHigh, int order) {
  // An empty value drops the override, so the view sorts with its layer again.
  GetNode().SetSorting(isHigh ? std::optional(Sorting{.order = order}) : std::nullopt);
}

Tween CellLayer::PlayVaildScaleAni() {
  return Dip(m_Content->SetScale(1), TweenScale, GameConst::Line_Cell_Scale1);
}

void CellLayer::Place(Vec2 size, Vec2 showPos) {
  // With pivot and anchor both at the lower left, showPos is the cell's corner, as CellGrid
  // computes it.
  GetNode().SetPivot(Anchor::kBottomLeft).Place(Anchor::kBottomLeft, showPos, size);
  m_Content->SetScale(1);
}

void CellBG::SetData(Vec2 size, Vec2 showPos, bool hasDown) {
  Place(size, showPos);
  m_ShadowAni.Kill();
  m_ShadowImage->SetColor(ShadowColor);
  m_ShadowImage->GetNode().SetActive(!hasDown);
}

void CellBG::UpdateUI(int index) {
  m_Content->SetScale(1);
  m_BGImage->GetNode().SetAlpha(1);
  CellLook::PaintFill(*m_BGImage, index);
}

void CellBG::OnVaildStart() {
  m_ShadowAni.Kill();
  m_ShadowImage->SetOpacity(0);
}

Tween CellBG::PlayVaildAni() { return Dip(m_BGImage->GetNode(), TweenAlpha, 0); }

void CellBG::PlayShadowAni() {
  m_ShadowAni.Kill();
  // OnVaildStart set the opacity to 0, so the shadow fades from nothing to its usual alpha.
  m_ShadowAni = TweenOpacity(*m_ShadowImage, ShadowColor.a, GameConst::Line_Shadow_Time);
}

void CellOutline::UpdateUI(int index) {
  m_Content->SetScale(1);
  CellLook::PaintOutline(*m_OutlineImage, index);
  Call(m_ChangeLayerAction, GetNode(), index);
}

}  // namespace sumweave
