#pragma once

#include <array>

#include "engine/ui/input.h"
#include "game/frame/ui_base.h"

namespace sumweave {

class ButtonTouchEffect;
class Image;
struct Sprite;

// One star of a rating. It answers a press, and a finger that slides over it.
class RateStarItem : public Component, public PressHandler, public HoverHandler {
 public:
  void Init(int index, std::function<void(int)> enterAction);
  void Show(int starNum);

  bool AcceptsTouches() const override { return GetNode().IsInteractableInHierarchy(); }

  Image* m_StarImage = nullptr;
  std::array<const Sprite*, 2> m_StarSprites{};  // unlit, lit

 private:
  void OnPointerDown(const PointerEvent& event) override { OnPointerEnter(event); }
  void OnPointerEnter(const PointerEvent&) override;

  int m_Index = 0;
  std::function<void(int)> m_EnterAction;
};

// Asks for a rating. All stars lead to the store and fewer to the feedback mail; closing it puts the question
// off.
class RateDialog : public UIBase {
 public:
  static constexpr int kStarCount = 5;

  ButtonTouchEffect* m_CloseBtn = nullptr;
  ButtonTouchEffect* m_SubmitBtn = nullptr;
  std::array<RateStarItem*, kStarCount> m_StarItems{};

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void EnterStarItem(int index);
  void OnClickSubmitBtn();
  void OnClickCloseBtn();

  int m_StarNum = 0;
};

}  // namespace sumweave
