#pragma once

#include <functional>

#include "engine/ui/input.h"
#include "screens/play/board/cell_layers.h"

namespace sumweave {

class CellData;
class Label;

// The top view of a cell: its text, its selection frame and its touches. It decides the look of the two views
// beneath it, and reports the gestures on a blank.
class CellItem : public CellLayer, public PressHandler, public DragHandler {
 public:
  using CellAction = std::function<void(CellData&)>;

  struct Handlers {
    CellAction click;
    CellAction startDrag;
    CellAction endDrag;
  };

  struct Backing {
    CellBG* cellBG = nullptr;
    CellOutline* cellOutline = nullptr;
  };

  void Init(Handlers handlers) { m_Handlers = std::move(handlers); }
  // `scale` takes the content from its design size to `size`.
  void SetData(CellData& cellData, Vec2 size, Vec2 showPos, float scale, Backing backing, bool hasDown);
  // Forgets the cell, and hands back the two views.
  Backing Recycle();

  // Null while the view is in the pool.
  const CellData* Data() const { return m_CellData; }
  // Where tiles land, in the world.
  Vec2 GetPos() const;
  // Shown without a number: a blank that waits for a tile, or any cell with `isDown`.
  bool IsEmptyWaitNum(bool isDown) const;

  // Shows the cell as it is now or, with `isDown`, as an empty blank. It stops a pulse.
  void UpdateUI(bool isDown);
  void UpdateDiviSign();
  void UpdateSelected(bool isSelected);
  // Ends the selection, but leaves its frame for the next pulse to fade.
  void LeaveFrame() { m_IsSelected = false; }
  // Hides such a frame at once. That of a cell which is still selected stays.
  void ClearLeftFrame() { UpdateSelected(m_IsSelected); }
  // A paused board shows no numbers to work on.
  void SetPause(bool isPause);
  // Only a blank ever takes touches.
  void SetEnable(bool isEnable);
  void SetHighLayer(bool isHigh);

  // The cell's part in the pulse of a valid line. A cell that is pulsing already carries on.
  void OnVaildStart() { m_Backing.cellBG->OnVaildStart(); }
  void PlayVaildAni();
  void PlayShadowAni() { m_Backing.cellBG->PlayShadowAni(); }

  // Set by the template.
  Image* m_SelectedImage = nullptr;
  Node* m_ScaleRect = nullptr;
  Label* m_ShowText = nullptr;
  // The small bulb on a number that a hint put.
  Node* m_HintMark = nullptr;

 private:
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent&) override { Report(m_Handlers.startDrag); }
  void OnEndDrag(const PointerEvent&) override { Report(m_Handlers.endDrag); }
  void Report(const CellAction& action) const;

  void PlayVaildSelectedAni();
  void UpdateText(bool isDown);
  void UpdateBGUI(bool isDown);
  int GetBGSpriteIndex(bool isDown) const;
  Color GetTextColor(bool isDown) const;

  CellData* m_CellData = nullptr;
  Backing m_Backing;
  Handlers m_Handlers;
  bool m_IsSelected = false;
  Sequence m_FinishAni;
  Tween m_SelectedAni;
};

CellItem& BuildCellItem(Node& parent);

}  // namespace sumweave
