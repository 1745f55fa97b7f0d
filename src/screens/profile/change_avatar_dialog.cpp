/*
 * Shows the avatars as a grid and remembers the picked one until it is confirmed. OnShow builds
 * one item for each ID from 0 to the highest, so an item's index in m_AvatarItemList is its avatar
 * ID, and the selection code relies on that. A click runs the item's callback, which leads to
 * OnSelectedItem.
 */
#include "screens/profile/change_avatar_dialog.h"

#include "engine/ui/image.h"
#include "game/frame/asset_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/rank/player_manager.h"

namespace sumweave {
namespace {

constexpr float kGridPadding = 10;
constexpr float kItemTop = 2;

}  // namespace

void ChangeAvatarItem::OnStart() {
  m_Btn->AddListener([this] { OnClickBtn(); });
}

void ChangeAvatarItem::Show(int avatarID, std::function<void(int)> selectedAction) {
  m_AvatarID = avatarID;
  m_SelectedAction = std::move(selectedAction);
  const int column = avatarID % kColumns;
  const int row = avatarID / kColumns;
  // ID 7 falls in column 1 and row 2, which puts it at x = 260 and y = -620 + 2 = -618.
  GetNode().SetActive(true).SetAnchoredPosition(
      {static_cast<float>(column) * kPitch.x, static_cast<float>(row) * -kPitch.y + kItemTop});
  m_AvatarImage->SetSprite(AssetManager::Instance().GetAvatarSprite(avatarID));
  m_SelectedObj->SetActive(false);
}

void ChangeAvatarItem::Hide() {
  m_SelectedAction = nullptr;
  m_AvatarID = -1;
  GetNode().SetActive(false);
}

void ChangeAvatarItem::UpdateSelected(bool isSelected) { m_SelectedObj->SetActive(isSelected); }

void ChangeAvatarItem::OnClickBtn() { Call(m_SelectedAction, m_AvatarID); }

float ChangeAvatarDialog::GridHeight(int maxID) {
  // With a highest ID of 7 there are 7 / 3 + 1 = 3 rows, so the height is 3 * 310 + 10 = 940.
  return static_cast<float>(maxID / ChangeAvatarItem::kColumns + 1) * ChangeAvatarItem::kPitch.y +
         kGridPadding;
}

void ChangeAvatarDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { OnClickCloseBtn(); });
  m_ConfirmBtn->AddListener([this] { OnClickConfirmBtn(); });
}

void ChangeAvatarDialog::OnShow(const BoxedList&) {
  m_AvatarID = PlayerManager::Instance().MasterPlayer()->AvatarID;
  const int maxID = AssetManager::Instance().GetAvatarMaxID();
  m_AvatarParent->SetSize({kGridWidth, GridHeight(maxID)});
  // The old items go first, since leftovers in the list would break the match between index and
  // ID.
  for (ChangeAvatarItem* item : m_AvatarItemList) item->GetNode().Destroy();
  m_AvatarItemList.clear();
  for (int id = 0; id <= maxID; ++id) {
    ChangeAvatarItem& item = m_ItemTemplate(*m_AvatarParent);
    item.Show(id, [this](int avatarID) { OnSelectedItem(avatarID); });
    m_AvatarItemList.push_back(&item);
  }
  if (m_AvatarID >= 0 && m_AvatarID <= maxID) m_AvatarItemList[m_AvatarID]->UpdateSelected(true);
}

void ChangeAvatarDialog::OnSelectedItem(int avatarID) {
  if (avatarID == m_AvatarID) return;
  // The player's current ID may lie outside the grid, in which case there is no old mark to
  // remove.
  const auto isItem = [this](int id) { return id >= 0 && id < static_cast<int>(m_AvatarItemList.size()); };
  if (isItem(m_AvatarID)) m_AvatarItemList[m_AvatarID]->UpdateSelected(false);
  m_AvatarID = avatarID;
  if (isItem(m_AvatarID)) m_AvatarItemList[m_AvatarID]->UpdateSelected(true);
}

void ChangeAvatarDialog::OnClickConfirmBtn() {
  // Runs even when the choice is the same as before.
  PlayerManager::Instance().ChangeAvatar(m_AvatarID);
  CloseSelf();
}

}  // namespace sumweave
