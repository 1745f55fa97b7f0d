#pragma once

#include "engine/ui/graphic.h"
#include "game/frame/book_ui.h"

namespace sumweave::Kit {

// A leaf that curls over the book's gutter, seen from above. Its node is the right-hand page. It gives the
// node an Animator: "Turning" takes the leaf away to the left, "Close" brings it back, and BookUI::kTurnAway
// turns it as "Turning" does after a short rest.
//
// The leaf carries the page of the picture that the book kept of the leaving screen, if any: on its front as
// it turns away, or lying beneath it as it comes back, when it lands with the new page on its front. What of
// the picture lay outside the page fades where it lay.
class PageTurn : public Graphic {
 public:
  void Draw(const Painter& painter) const override;

  // Set by the template.
  BookUI* m_Book = nullptr;

 private:
  void OnCreate() override;
  void OnDisable() override {
    m_Picture.reset();
    m_Arriving.reset();
  }
  Tween Swing(float from, float to, float duration);
  // Takes the book's picture of the leaving screen, as the page lies now.
  void TakePicture(bool isOpen);
  // Takes the book's picture of the screen that a leaf coming back lands on, once there is one.
  void TakeArrivingPicture();
  // The page that leaves lies flat under a leaf coming back.
  bool IsLeavingPageUnder() const;
  // What of the picture lies flat: around the page, and beneath a leaf coming back.
  void DrawPicture(const Painter& painter, const Rect& page) const;

  const Sprite* m_Leaf = nullptr;
  float m_Turn = 0;  // from 0, flat on the right, to 1, flat on the left
  bool m_IsOpening = false;
  std::shared_ptr<const Snapshot> m_Picture;
  Affine m_PictureToCanvas;                    // from the page's space when the picture was taken
  float m_AroundAlpha = 1;                     // of what lay outside the page
  std::shared_ptr<const Snapshot> m_Arriving;  // the new page, on the front of a leaf coming back
  Affine m_ArrivingToCanvas;
  float m_ArrivingAlpha = 1;
};

}  // namespace sumweave::Kit
