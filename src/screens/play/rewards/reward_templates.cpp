#include <fmt/format.h>

#include "engine/core/stage.h"
#include "screens/kit/kit.h"
#include "screens/play/rewards/appraisal_ui.h"
#include "screens/play/rewards/box_ani.h"
#include "screens/play/rewards/coin_reward_ui.h"
#include "screens/play/rewards/fly_prop_ani.h"
#include "screens/play/rewards/fly_prop_item.h"

namespace sumweave {
namespace {

using namespace Kit;

constexpr int kChestKinds = 4;
constexpr float kChestSide = 280;

struct Gain {
  Node& node;
  Node& icon;
  Label& amount;
};

Gain AddGain(const Slot& slot, std::string_view sprite, std::string amountName) {
  Node& row = AddRow(slot, 10);
  return {row, AddPicture(In(row, "Icon").Height(64), sprite).GetNode(),
          AddInlineText(In(row, std::move(amountName)), kNumber.Sized(50).Colored(kWhite))};
}

// A place in a row as wide as the one node in it is shown, scale included, so that the words beside a share
// that is stamped on from large make way for it rather than lie under it, and the row shrinks to fit.
class RoomForScale : public Component {
 public:
  RoomForScale(Node& row, float maxWidth) : m_Row(row), m_MaxWidth(maxWidth) {}

 private:
  void OnCreate() override {
    // After the row has been laid out for the frame, which it is again if this changes.
    TheStage().layoutDue.Connect(*this, [this] {
      if (!IsActiveAndEnabled() || GetNode().ChildCount() == 0) return;
      const Node& held = GetNode().Child(0);
      const Vec2 size = held.Size() * held.Scale();
      if (size == GetNode().Size()) return;
      GetNode().SetSize(size);
      m_Row.Get<LayoutGroup>()->Rebuild();
      LimitWidth(m_Row, m_MaxWidth);
    });
  }

  Node& m_Row;
  float m_MaxWidth;
};

}  // namespace

CoinRewardUI& BuildCoinRewardUI(Node& parent, Vec2 position) {
  Node& root =
      AddGroup(In(parent, "m_CoinRewardUI").At(position.x, position.y).Size(kContentWidth, 150).Hidden());
  auto& view = root.Add<CoinRewardUI>();
  Node& body = AddRow(In(root, "m_Content").Height(92), 32);
  body.Get<LayoutGroup>()->EditSettings().padding = {.left = 18, .right = 32};
  AddPill(In(body).Fill(), kDarkWood);
  view.m_Content = &body;

  const Gain coins = AddGain(In(body, "m_CoinContent"), "reward/coin", "m_CoinNumText");
  view.m_CoinContent = &coins.icon;
  view.m_CoinNumText = &coins.amount;
  const Gain hats = AddGain(In(body, "m_HatContent"), "reward/hat", "m_HatNumText");
  view.m_HatContent = &hats.node;
  view.m_HatNumText = &hats.amount;
  return view;
}

AppraisalUI& BuildAppraisalUI(Node& parent, Vec2 position) {
  Node& root = AddGroup(In(parent, "m_AppraisalUI").At(position.x, position.y).Size(1000, 190).Hidden());
  auto& view = root.Add<AppraisalUI>();
  view.m_Content = &AddGroup(In(root, "m_Content").Fill());
  view.m_BGCG = &AddCard(In(*view.m_Content, "m_BGCG").Fill(), CardLook::Teal);
  AddStitching(*view.m_BGCG);

  view.m_TextRect = &AddGroup(In(*view.m_Content, "m_TextRect").Fill());
  // A word space apart, however the labels' ink lies within them.
  constexpr float kWordGap = 34;
  Node& line = AddRow(*view.m_TextRect, kWordGap);
  const float lineWidth = root.Width() - 2 * kCardPadding;
  LimitWidth(line, lineWidth);
  const Type words = kHeading.Sized(60).On(kTeal);
  view.m_Text1 = &AddInlineText(In(line, "m_Text1"), words);
  Node& room = line.AddChild("ShareRoom");
  room.Add<RoomForScale>(line, lineWidth);
  view.m_Text2 = &AddInlineText(In(room, "m_Text2"), kBigNumber.Sized(96).On(kTeal).Colored(kGold.light));
  view.m_Text3 = &AddInlineText(In(line, "m_Text3"), words);
  return view;
}

FlyPropAni& BuildFlyPropAni(Node& parent, Vec2 anchor, Vec2 position, Node* triggerRect) {
  const auto build = [&](Node& root) {
    auto& view =
        root.Place(anchor, position, {}).SetSorting(Sorting{SortingLayer::UpDialog}).Add<FlyPropAni>();
    view.m_TriggerRect = triggerRect;
    view.m_TriggerParticle = &AddBurst(In(root, "m_TriggerParticle"));
    view.m_FlyPropParent = &root.AddChild("m_FlyPropParent");
  };
  return *parent.Assemble("FlyPropAni", build).Get<FlyPropAni>();
}

FlyPropItem& BuildFlyPropItem(Node& parent) {
  Node& root = parent.AddChild("FlyPropItem");
  auto& item = root.Add<FlyPropItem>();
  item.m_ShadowImage = &AddPicture(In(root, "m_ShadowImage"));
  item.m_PropImage = &AddPicture(In(root, "m_PropImage"));
  item.m_NumText = &AddText(In(root, "m_NumText").At(64, -36).Width(140), kNumber.Outlined(kDarkWood));
  return item;
}

BoxAni& BuildBoxAni(Node& parent, float side) {
  Node& root = AddGroup(In(parent, "m_BoxAni").Size(side));
  auto& view = root.Add<BoxAni>();
  // The body turns and squashes about its foot, and at rest its picture is centred on the widget.
  constexpr Vec2 kRest = BoxAni::BoxUIDefaultPos;
  Node& sized = root.AddChild("Sized").SetScale(side / kChestSide);
  view.m_BoxRect = &sized.AddChild("Origin").SetAnchoredPosition({-kRest.x, 0}).AddChild("m_BoxRect");
  view.m_BoxRect->SetAnchoredPosition(kRest);
  view.m_BoxImage = &AddPicture(In(*view.m_BoxRect, "m_BoxImage").Y(-kRest.y), "chest/closed_0");
  for (int kind = 0; kind < kChestKinds; ++kind) {
    view.m_BoxSprites.push_back(FindSprite(fmt::format("chest/closed_{}", kind)));
    view.m_BoxSprites.push_back(FindSprite(fmt::format("chest/open_{}", kind)));
  }
  return view;
}

}  // namespace sumweave
