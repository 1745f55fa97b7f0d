#pragma once

#include <functional>
#include <vector>

#include "common/object_pool.h"
#include "game/frame/ui_base.h"

namespace sumweave {

class ButtonTouchEffect;
class Image;

// One picture of the avatar picker.
class ChangeAvatarItem : public Component {
 public:
  // Three columns, rows going down.
  static constexpr int kColumns = 3;
  static constexpr Vec2 kPitch{260, 310};

  void Show(int avatarID, std::function<void(int)> selectedAction);
  void Hide();
  void UpdateSelected(bool isSelected);
  int AvatarID() const { return m_AvatarID; }

  // Set by the template.
  Image* m_AvatarImage = nullptr;
  Node* m_SelectedObj = nullptr;
  ButtonTouchEffect* m_Btn = nullptr;

 private:
  void OnStart() override;
  void OnClickBtn();

  int m_AvatarID = -1;
  std::function<void(int)> m_SelectedAction;
};

// Lets the user pick a picture. The choice is saved only on Confirm.
class ChangeAvatarDialog : public UIBase {
 public:
  // The height of the grid that holds `maxID` + 1 pictures.
  static float GridHeight(int maxID);

  // Set by the template.
  ButtonTouchEffect* m_CloseBtn = nullptr;
  ButtonTouchEffect* m_ConfirmBtn = nullptr;
  Node* m_AvatarParent = nullptr;
  ViewTemplate<ChangeAvatarItem> m_ItemTemplate;

 private:
  static constexpr float kGridWidth = 780;

  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnSelectedItem(int avatarID);
  void OnClickConfirmBtn();
  void OnClickCloseBtn() { CloseSelf(); }

  int m_AvatarID = 0;
  std::vector<ChangeAvatarItem*> m_AvatarItemList;
};

}  // namespace sumweave
