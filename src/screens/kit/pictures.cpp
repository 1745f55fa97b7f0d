/*
 * Turns slots into nodes that bear an Image. AddPicture works out a size from the sprite and the
 * slot, then leaves the placing to Slot::Make; backings, circles, stitching, arrows and red points
 * are built on it. Plates, pills and dividers go straight to Paint, as wide as the slot's room.
 * FollowPicture stands apart: it ties one existing image to another, frame by frame.
 */
#include "screens/kit/pictures.h"

#include "engine/core/stage.h"
#include "screens/kit/layout.h"

namespace sumweave::Kit {
namespace {

constexpr float kPlateRadius = 32;
constexpr float kPillHeight = 64;
constexpr float kDividerHeight = 6;
constexpr float kRedPointSize = 40;

Image& Paint(Node& node, std::string_view sprite, Color color) {
  Image& image = node.Add<Image>(sprite);
  image.SetColor(color);
  return image;
}

// Keeps what belongs to a picture as opaque as the picture's colour and at its scale, as a view animates the
// picture. It follows once the frame's tweens have run, so it is never a frame behind.
class FollowsPicture : public Component {
 public:
  explicit FollowsPicture(Image& picture) : m_Picture(picture) {}

 private:
  void OnCreate() override {
    // The follower's own alpha is read once, here, and multiplied by the picture's from then on:
    // 0.5 with a picture at 0.5 gives 0.25. An opacity set on the follower later is overwritten at
    // the next layoutDue.
    m_Alpha = GetNode().Get<Image>()->GetColor().a;
    TheStage().layoutDue.Connect(*this, [this] {
      if (!m_Picture) return;
      GetNode().Get<Image>()->SetOpacity(m_Alpha * m_Picture->GetColor().a);
      GetNode().SetScale(m_Picture->GetNode().Scale());
    });
  }

  Handle<Image> m_Picture;
  float m_Alpha = 1;
};

}  // namespace

Image& AddPicture(const Slot& slot, std::string_view sprite, Color tint) {
  const Sprite* found = FindSprite(sprite);
  Vec2 size = found ? found->size : Vec2{kTouchSize, kTouchSize};
  // An unsliced sprite keeps its proportions: 200 by 100 in a slot 500 wide becomes 500 by 250. If
  // the slot gives both lengths, Make uses those instead. A sliced sprite isn't fitted, as its
  // middle can stretch by itself.
  if (found && !found->slice) {
    if (slot.HasWidth()) size = size * (slot.Room() / size.x);
    if (slot.GivenHeight()) size = size * (*slot.GivenHeight() / size.y);
  }
  return Paint(slot.Make("Picture", size), sprite, tint);
}

Image& AddBacking(Node& node, std::string_view sprite, const Edges& overhang, float scale) {
  const Slot slot = In(node, "Backing")
                        .Left(-overhang.left * scale)
                        .Top(-overhang.top * scale)
                        .Right(-overhang.right * scale)
                        .Bottom(-overhang.bottom * scale);
  return AddPicture(slot, sprite).SetSliceScale(scale);
}

Image& AddFill(const Slot& slot, Color color) { return AddGroup(slot).Add<Image>(color); }

Image& AddPlate(const Slot& slot, Color color, float radius) {
  return Paint(slot.Make("Plate", {slot.Room(), kRowHeight}), "ui/plate", color)
      .SetSliceScale(radius / kPlateRadius);
}

Image& AddPill(const Slot& slot, Color color) {
  Node& node = slot.Make("Pill", {slot.Room(), kPillHeight});
  // The height is read from the finished node, since the slot may have set it. A pill 32 high gets
  // a slice scale of 0.5, which keeps its ends round.
  return Paint(node, "ui/pill", color).SetSliceScale(node.Height() / kPillHeight);
}

Image& AddCircle(const Slot& slot, Color color) { return AddPicture(slot, "ui/circle", color); }

void FollowPicture(Image& follower, Image& picture) { follower.GetNode().Add<FollowsPicture>(picture); }

Node& AddBentArrow(const Slot& slot, bool bulgesLeft, float restAngle, float tilt) {
  constexpr Vec2 kSize{84, 132};
  Node& node = slot.Make("Arrow", kSize);
  // The drawing is a child, so the view can turn the node without losing this correction. With a
  // restAngle of 30 and a tilt of 10 it is turned by -20, and stands at 10 once the node is at 30.
  AddPicture(In(node, "Drawing").Size(kSize.x, kSize.y), bulgesLeft ? "ui/arrow_bend_left" : "ui/arrow_bend")
      .GetNode()
      .SetRotation(tilt - restAngle);
  return node;
}

Image& AddDivider(const Slot& slot, Color color) {
  return Paint(slot.Make("Divider", {slot.Room(), kDividerHeight}), "ui/divider", color);
}

Image& AddStitching(Node& node, Color color, float inset) {
  return AddPicture(In(node, "Stitching").Fill(inset), "ui/stitch", color);
}

Node& AddRedPoint(Node& parent, std::string name, float inset) {
  // Puts the mark's centre `inset` from both edges: 14 gives -6, so 6 of its 40 hang outside. The
  // picture has the sprite's own size, so this holds only while that is kRedPointSize.
  const float distance = inset - kRedPointSize / 2;
  return AddPicture(In(parent, std::move(name)).Top(distance).Right(distance).Hidden(), "ui/red_point")
      .GetNode();
}

}  // namespace sumweave::Kit
