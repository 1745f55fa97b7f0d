#include "screens/kit/book.h"

#include "screens/kit/layout.h"
#include "screens/kit/pictures.h"

namespace sumweave::Kit {
namespace {

// From the column's top left corner.
constexpr Vec2 kZoomCenter{200, 224};

// The sprites' own measures.
constexpr float kBookWidth = 2076;
constexpr float kCoverAbovePage = 36;
constexpr float kCoverBelowPage = 72;
constexpr float kSeamFromGutter = 1015;
constexpr float kSeamFromPageEnds = 80;
constexpr float kSeamWidth = 6;
constexpr float kLeafWidth = 992;
constexpr float kLeafAbovePage = 12;
constexpr float kLeafBelowPage = 24;

constexpr float kUpright = 90;
constexpr float kTurnedOver = 180;

// A leaf standing at an angle from the right-hand page, seen from above.
struct Leaf {
  void Pose(float degrees) const {
    const float reach = std::cos(Radians(degrees));
    const float lift = std::sin(Radians(degrees));
    const Vec2 scale{std::abs(reach), 1 + 0.07f * lift};
    const Color shade = Lerp(kWhite, Color::Hex(0xE2CFAE), lift * lift);
    front->GetNode().SetActive(reach > 0).SetScale(scale);
    back->GetNode().SetActive(reach < 0).SetScale(scale);
    front->SetColor(shade);
    back->SetColor(shade);
    shadow->GetNode()
        .SetAnchoredPosition({kLeafWidth * std::max(reach, 0.0f) - 4, 0})
        .SetScale({2.4f * lift, 1});
    shadow->SetOpacity(Clamp01(1 + 2 * reach));
  }

  Tween Swing(float from, float to, float duration, Ease ease) const {
    return TweenValue(*node, from, to, duration, [*this](float degrees) { Pose(degrees); }).SetEase(ease);
  }

  Node* node;
  Image* shadow;
  Image* front;
  Image* back;
};

// `pivot` is the side that is bound into the gutter.
Image& AddLeafSide(Node& hinge, std::string_view sprite, Vec2 pivot) {
  Image& side = AddPicture(In(hinge).Top(-kLeafAbovePage).Bottom(-kLeafBelowPage).Width(kLeafWidth), sprite);
  const float y = side.GetNode().AnchoredPosition().y;
  side.GetNode().SetPivot(pivot).SetAnchoredPosition({0, y});
  return side;
}

}  // namespace

Node& AddTable(Node& parent, std::string name) {
  return AddPicture(In(parent, std::move(name)).Fill(), "book/table").GetNode();
}

Node& AddBook(Node& parent, std::string name) {
  Node& book = AddGroup(In(AddScreenColumn(parent), std::move(name)).Fill());
  book.SetPivot({kZoomCenter.x / book.Width(), 1 - kZoomCenter.y / book.Height()});

  const auto span = [&](float fromGutter, float width, float above, float below) {
    return In(book)
        .Left(kPageMargins.left + fromGutter - width / 2)
        .Width(width)
        .Top(kPageMargins.top - above)
        .Bottom(kPageMargins.bottom - below);
  };
  AddPicture(span(0, kBookWidth, kCoverAbovePage, kCoverBelowPage), "book/open");
  for (float seam : {-kSeamFromGutter, kSeamFromGutter}) {
    AddPicture(span(seam, kSeamWidth, -kSeamFromPageEnds, -kSeamFromPageEnds), "book/cover_stitch");
  }
  return book;
}

Animator& AddTurningPage(Node& book) {
  Node& hinge = AddGroup(In(book, "m_PageAni")
                             .Left(kPageMargins.left)
                             .Width(0)
                             .Top(kPageMargins.top)
                             .Bottom(kPageMargins.bottom));
  Image& shadow =
      AddPicture(In(hinge, "Shadow").Top(0).Bottom(0), "book/leaf_shadow").SetPreserveAspect(false);
  shadow.GetNode().SetPivot(Anchor::kLeft);
  const Leaf leaf{&hinge, &shadow, &AddLeafSide(hinge, "book/leaf", Anchor::kLeft),
                  &AddLeafSide(hinge, "book/leaf_back", Anchor::kRight)};

  // The leaf is blank, so it fades in over the old content, or out over the new.
  auto& animator = hinge.Add<Animator>();
  animator.Define("Turning", [leaf](Sequence& turn) {
    leaf.Pose(0);
    leaf.node->SetAlpha(0);
    turn.Append(TweenAlpha(*leaf.node, 1, 0.1f))
        .Append(leaf.Swing(0, kUpright, 0.28f, Ease::InSine))
        .Append(leaf.Swing(kUpright, kTurnedOver, 0.12f, Ease::OutSine));
  });
  animator.Define("Close", [leaf](Sequence& turn) {
    leaf.Pose(kTurnedOver);
    leaf.node->SetAlpha(1);
    turn.Append(leaf.Swing(kTurnedOver, kUpright, 0.06f, Ease::InSine))
        .Append(leaf.Swing(kUpright, 0, 0.24f, Ease::OutSine))
        .Append(TweenAlpha(*leaf.node, 0, 0.2f));
  });
  return animator;
}

}  // namespace sumweave::Kit
