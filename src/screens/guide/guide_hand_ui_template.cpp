/*
 * Builds the hand's node tree and defines the finger motions behind its three triggers.
 * GuideHandUI moves m_MoveRect across the screen, while these motions shift, scale and fade only
 * the hand picture inside it, so the two add up.
 */
#include "puzzle/game_const.h"
#include "screens/guide/guide_hand_ui.h"
#include "screens/guide/sample_cell_item.h"
#include "screens/kit/kit.h"

namespace sumweave {

using namespace Kit;

namespace {

// Used as the hand picture's pivot, so the positions below place the fingertip and not the
// picture's middle.
constexpr Vec2 kFingertip{0.21f, 0.94f};
// Off the centre, so that the finger leaves the number in sight.
constexpr Vec2 kTouching{14, -22};
constexpr Vec2 kHovering{50, -62};
constexpr float kReachTime = 0.25f;
constexpr float kRippleTime = 0.6f;
constexpr float kPressedScale = 0.9f;

// Resets the hand before it appends anything, because the previous motion left it faded out.
void Press(Sequence& gesture, Node& hand) {
  hand.SetAnchoredPosition(kHovering).SetScale(1).SetAlpha(0);
  gesture.Append(TweenAnchoredPosition(hand, kTouching, kReachTime))
      .Join(TweenScale(hand, kPressedScale, kReachTime).SetEase(Ease::InSine))
      .Join(TweenAlpha(hand, 1, kReachTime / 2));
}

// Backs off by the same offset that Press closes, (36, -40): a tap lifts from (14, -22) to (50,
// -62). It fades only after that move.
void Lift(Sequence& gesture, Node& hand, Vec2 from) {
  gesture.Append(TweenAnchoredPosition(hand, from + kHovering - kTouching, kReachTime))
      .Join(TweenScale(hand, 1, kReachTime))
      .Append(TweenAlpha(hand, 0, kReachTime));
}

void DefineGestures(Animator& animator, Node& hand, Node& circle) {
  // A carried tile rides above the finger, and the hand shows that as it is.
  constexpr Vec2 kBelowTile = kTouching - Vec2{0, GameConst::NumItemUpHeight};

  animator.Define(GuideHandUI::kTap, [&hand, &circle](Sequence& tap) {
    Press(tap, hand);
    Lift(tap.AppendInterval(kReachTime), hand, kTouching);
    circle.SetScale(0.5f).SetAlpha(0);
    // The ring appears at 0.25 s, as the finger lands, and is gone by 0.85 s, inside the 1 s that
    // GuideHandUI waits.
    tap.InsertCallback(kReachTime, [&circle] { circle.SetAlpha(1); })
        .Insert(kReachTime, TweenScale(circle, 1.3f, kRippleTime))
        .Insert(kReachTime, TweenAlpha(circle, 0, kRippleTime).SetEase(Ease::InQuad));
  });
  animator.Define(GuideHandUI::kCarry, [&hand, kBelowTile](Sequence& carry) {
    Press(carry, hand);
    // Starts at 0.5 s, when the copy appears, and lasts as long as the carry, so the finger slips
    // below the tile on the way. The drop then lifts from that same point.
    carry.Insert(GuideHandUI::kPressTime, TweenAnchoredPosition(hand, kBelowTile, GuideHandUI::kCarryTime));
  });
  animator.Define(GuideHandUI::kDrop, [&hand, kBelowTile](Sequence& drop) { Lift(drop, hand, kBelowTile); });
}

}  // namespace

GuideHandUI& BuildGuideHandUI(Node& parent) {
  Node& root = AddGroup(In(parent, "m_GuideHandUI").At(0, 0).Size(GameConst::DefaultSide).Hidden());
  auto& view = root.Add<GuideHandUI>();
  // A child of the root and not of m_MoveRect, so GuideHandUI can switch it by itself; being added
  // first, it is drawn under the hand.
  view.m_CircleObj = &AddPicture(In(root, "m_CircleObj"), "guide/ring").GetNode();
  view.m_MoveRect = &AddGroup(In(root, "m_MoveRect").Fill());
  view.m_NumRect = &AddGroup(In(*view.m_MoveRect, "m_NumRect").Fill()).SetAlpha(0.85f);
  view.m_NumCopy = &BuildSampleCellItem(*view.m_NumRect);
  view.m_NumCopy->Hide();

  Node& hand = AddPicture(In(*view.m_MoveRect, "Hand"), "guide/hand").GetNode().SetPivot(kFingertip);
  view.m_HandAni = &view.m_MoveRect->Add<Animator>();
  DefineGestures(*view.m_HandAni, hand, *view.m_CircleObj);
  return view;
}

}  // namespace sumweave
