/*
 * Fills the tray with pooled tiles and moves them as the board's list changes. Init creates the
 * pool and so must come first; SetData then maps each number to a tile, and GameStart reveals the
 * free ones. No slot is stored per tile: sorting walks the History list again and derives the slot
 * from the number's place in it, so m_History must be set by then.
 */
#include "screens/play/tray/num_region.h"

#include "common/screen_adapter.h"
#include "game/frame/audio_manager.h"
#include "puzzle/board/history.h"
#include "screens/play/bars/group_fade.h"

namespace sumweave {
namespace {

constexpr int kPooledAhead = 10;
constexpr float kEnterInterval = 0.03f;
constexpr float kRimRoom = 27;  // the least from a tile to the tray's outer edge

}  // namespace

void NumRegion::Init(NumListener& listener) {
  m_NumPool.emplace(*m_NumParent, BuildNumItem).Init(kPooledAhead, [this, &listener](NumItem& item) {
    item.Init(listener, *m_NumParent, *m_HighLayerParent);
  });
}

float NumRegion::SetData(const History& history) {
  Recycle();
  m_History = &history;
  const int count = static_cast<int>(history.NumList().size());
  m_Layout = TrayLayout::For(count, ScreenAdapter::GetUISize().x);
  GetNode().SetSize(m_Layout.size).SetAlpha(1).SetInteractable(true);
  // A block 950 wide gives a rim of 950 + 54 = 1004, while one of 900 leaves it at 984.
  m_BGRect->SetWidth(std::max(kBoardWidth, m_Layout.BlockWidth() + 2 * kRimRoom));
  ShowSlots(count);

  for (int index = 0; NumData * numData : history.NumList()) {
    NumItem& item = m_NumPool->UseObject();
    item.SetData(*numData, m_Layout.side, m_Layout.Slot(index++), true);
    // The pool may hand out views in another order, so this makes the child order follow the list.
    item.GetNode().SetAsLastSibling();
    m_NumDic.Set(numData, &item);
  }
  return m_Layout.size.y;
}

void NumRegion::Recycle() {
  m_EnterAni.Kill();
  // The map is emptied before the loop starts, so no lookup can find a tile that is being
  // recycled.
  for (const auto& [numData, item] : std::exchange(m_NumDic, {})) {
    item->OnRecycle();
    m_NumPool->RecycleObject(item);
  }
  m_History = nullptr;
}

void NumRegion::GameStart(bool hasSound) {
  if (hasSound) AudioManager::Instance().PlayAudioEffect("number_appear");
  m_EnterAni.Restart(*this);
  for (const auto& [numData, item] : m_NumDic) {
    // Used numbers add no interval either, so the third free tile starts 0.06 seconds after the
    // first, wherever it lies.
    if (!numData->IsUseful()) continue;
    m_EnterAni.AppendCallback(std::bind_front(&NumItem::PlayEnterAni, item)).AppendInterval(kEnterInterval);
  }
}

Tween NumRegion::PlayOverAni(float time) { return FadeOutGroup(GetNode(), time); }

void NumRegion::SortNum() {
  for (int index = 0; const NumData* numData : m_History->NumList()) {
    // The index also advances past used numbers, which leaves their slots empty. If the second of
    // three is used, the third still goes to slot 2.
    const Vec2 slot = m_Layout.Slot(index++);
    if (numData->IsUseful()) GetNumItem(*numData).PlaySortAni(slot);
  }
}

void NumRegion::AutoSortNum(const NumData& numData, bool isRemove) {
  for (int index = 0; const NumData* each : m_History->NumList()) {
    const Vec2 slot = m_Layout.Slot(index++);
    if (!each->IsUseful()) continue;
    if (each != &numData) {
      GetNumItem(*each).PlaySortAni(slot);
    } else if (!isRemove) {
      GetNumItem(*each).ResetPos(slot);
    }
  }
}

// The result of Find is dereferenced unchecked, so the number must have been in the list given to
// the last SetData, with no Recycle since.
NumItem& NumRegion::GetNumItem(const NumData& numData) const { return **m_NumDic.Find(&numData); }

Vec2 NumRegion::GetNumPos(int numID, Node*& numRect) const {
  const NumItem* numItem = GetNumItem(numID);
  numRect = numItem ? &numItem->GetRect() : nullptr;
  return numItem ? numItem->GetPos() : Vec2{0, 1};
}

NumItem* NumRegion::GetNumItem(int numID) const {
  const auto found = std::ranges::find(m_NumDic, numID, [](const auto& entry) { return entry.first->ID(); });
  return found == m_NumDic.end() ? nullptr : found->second;
}

// Slots are added but never destroyed. Going from 16 tiles to 7 leaves 9 of them inactive for
// later levels.
void NumRegion::ShowSlots(int count) {
  while (m_SlotParent->ChildCount() < count) BuildNumSlot(*m_SlotParent);
  for (int index = 0; index < m_SlotParent->ChildCount(); ++index) {
    m_SlotParent->Child(index)
        .SetActive(index < count)
        .Place(Anchor::kTopLeft, m_Layout.Slot(index), {m_Layout.side, m_Layout.side});
  }
}

}  // namespace sumweave
