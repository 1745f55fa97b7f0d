#pragma once

#include <optional>

#include "common/insertion_map.h"
#include "common/object_pool.h"
#include "screens/play/tray/num_item.h"
#include "screens/play/tray/tray_layout.h"

namespace sumweave {

class History;

// The tray: one tile for each number of the level, laid out in the order of the board's list.
class NumRegion : public Component {
 public:
  void Init(NumListener& listener);
  // Sizes the tray and gives its height. `history` must last until Recycle.
  float SetData(const History& history);
  void Recycle();

  // The tiles pop up one after another.
  void GameStart(bool hasSound);
  Tween PlayOverAni(float time);

  // Every free tile glides to the slot of its place in the list.
  void SortNum();
  // The same for those other than `numData`, which is leaving for a cell (`isRemove`) or coming back.
  // One that comes back only gets its new slot; the caller flies it there.
  void AutoSortNum(const NumData& numData, bool isRemove);

  // For a number of this level.
  NumItem& GetNumItem(const NumData& numData) const;
  // Null when no tile has that ID.
  NumItem* GetNumItem(int numID) const;
  // The resting point of the tile of that ID and its slot, or (0, 1) and no slot when no tile has it.
  Vec2 GetNumPos(int numID, Node*& numRect) const;

  // Set by the template.
  Node* m_BGRect = nullptr;  // grows beyond its least width when the tiles need that
  Node* m_SlotParent = nullptr;
  Node* m_NumParent = nullptr;
  Node* m_HighLayerParent = nullptr;

 private:
  void ShowSlots(int count);

  const History* m_History = nullptr;
  InsertionMap<const NumData*, NumItem*> m_NumDic;
  TrayLayout m_Layout;
  Sequence m_EnterAni;
  std::optional<ObjectPool<NumItem>> m_NumPool;
};

// The width of the board's linen and, at the least, of the tray's rim.
inline constexpr float kBoardWidth = 984;

// Adds the tray, standing on the bottom edge of `parent`.
NumRegion& BuildNumRegion(Node& parent);
// The mark of a slot, which shows once its tile has gone.
Node& BuildNumSlot(Node& parent);

}  // namespace sumweave
