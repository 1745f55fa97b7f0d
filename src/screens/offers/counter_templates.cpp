/*
 * Assembles the coin and ticket counters, the price tag and the flying coin, and wires their parts
 * into the views. The two coin counters share FillCoinCounter and differ in what they do with the
 * result: one drops the plus, the other makes the whole content a button. Each counter gets a
 * parent for flying icons that lies over its own icon.
 */
#include "screens/kit/kit.h"
#include "screens/offers/coin_fly_item.h"
#include "screens/offers/coin_price_tag.h"
#include "screens/offers/currency_num_ui.h"
#include "screens/offers/heart_num_btn.h"

namespace sumweave {
namespace {

using namespace Kit;

// The order matters: CurrencyNumUI::UpdateBG takes index 0 for the dark background and 1 for the
// light one.
std::array<const Sprite*, 2> CounterBackgrounds() {
  return {FindSprite("ui/counter_dark"), FindSprite("ui/counter_light")};
}

// What flies to a counter passes over the popups.
Node& AddFlyParent(Node& counter, const Image& icon) {
  // A flying coin heads for the centre of its parent, so this position is what makes it land on
  // the icon.
  return counter.AddChild("m_FlyParent")
      .SetWorldPosition(icon.GetNode().WorldPosition())
      .SetSorting(Sorting{SortingLayer::UpDialog});
}

CounterParts FillCoinCounter(CurrencyNumUI& view) {
  // A group of its own, so that a counter can hide what it shows while its node stays enabled.
  // Switching off the node instead would run OnDisable and take the counter off the stack.
  view.m_Content = &AddGroup(In(view.GetNode(), "m_Content").Fill());
  const CounterParts parts = AddCounter(In(*view.m_Content).Right(0).Width(266), "reward/coin");
  view.m_BGImage = &parts.background;
  view.m_BGSprites = CounterBackgrounds();
  view.m_CurrencyImage = &parts.icon;
  view.m_NumText = &parts.number;
  // Beside m_Content and not inside it, so hiding the content leaves this parent active.
  view.m_FlyParent = &AddFlyParent(view.GetNode(), parts.icon);
  view.m_CoinParticleObj = &AddBurst(In(*view.m_FlyParent, "m_CoinParticleObj"), 90);
  return parts;
}

}  // namespace

CurrencyNumUI& BuildCurrencyNumUI(Node& parent, Vec2 anchor, Vec2 position) {
  const auto build = [&](Node& root) {
    const CounterParts parts =
        FillCoinCounter(root.Place(anchor, position, kCoinCounterSize).Add<CurrencyNumUI>());
    parts.plus.SetActive(false);
    // With the plus gone, the number may reach 40 further to the right.
    parts.number.SetMargins({.right = -40});
  };
  return *parent.Assemble("m_CurrencyNumUI", build).Get<CurrencyNumUI>();
}

CurrencyNumBtn& BuildCurrencyNumBtn(Node& parent, Vec2 anchor, Vec2 position) {
  const auto build = [&](Node& root) {
    auto& view = root.Place(anchor, position, kCoinCounterSize).Add<CurrencyNumBtn>();
    FillCoinCounter(view);
    // This renames the content node, and m_Content still points to it. Hiding the content
    // therefore hides the button too.
    view.m_Btn = &MakeButton(view.m_Content->SetName("m_Btn"));
  };
  return *parent.Assemble("m_CurrencyNumUI", build).Get<CurrencyNumBtn>();
}

CurrencyNumUI& AddDialogCoinCounter(Node& body) {
  constexpr float kGapAbove = 20;
  constexpr float kReach = kCoinCounterSize.y + kGapAbove;
  // Moves the body down by half of what the counter adds above it, so that the two stay centred
  // together. With a counter 80 high, kReach is 100: the body drops by 50 and the counter starts
  // 100 above its top edge, which leaves the gap of 20.
  body.SetAnchoredPosition(body.AnchoredPosition() - Vec2{0, kReach / 2});
  return BuildCurrencyNumUI(AddGroup(In(body, "Wallet").Top(-kReach).Height(kCoinCounterSize.y)),
                            Anchor::kCenter, {});
}

void AddCoinPriceTag(const PriceParts& price) {
  auto& tag = price.node.Add<CoinPriceTag>();
  // Found by name, so the price must have a child called "Patch".
  tag.m_Patch = price.node.Find("Patch")->Get<Image>();
  tag.m_PriceText = &price.number;
}

CoinFlyItem& BuildCoinFlyItem(Node& parent) {
  return AddPicture(In(parent, "CoinFlyItem"), "reward/coin").GetNode().Add<CoinFlyItem>();
}

HeartNumBtn& BuildHeartNumBtn(Node& parent, Vec2 anchor, Vec2 position, const HeartCounterOptions& options) {
  const auto build = [&](Node& root) {
    auto& view = root.Place(anchor, position, HeartNumBtn::kSize).Add<HeartNumBtn>();
    view.m_HasClick = options.hasClick;
    view.m_IsBlackBG = options.isBlackBG;
    view.m_ShowCD = options.showCD;

    const ChipParts countdown =
        AddNumberChip(In(root, "m_CDObj").Top(82).Height(44), kTeal.dark, "icon/clock");
    view.m_CDObj = &countdown.node;
    view.m_CDText = &countdown.label;

    const CounterParts parts = AddCounter(In(root, "m_Btn").Width(root.Width()), "reward/ticket");
    view.m_Btn = &MakeButton(parts.node);
    view.m_BGImage = &parts.background;
    view.m_BGSprites = CounterBackgrounds();
    view.m_HeartImage = &parts.icon;
    view.m_AddObj = &parts.plus;
    view.m_NumText = &parts.number.SetMargins({.left = 24});
    // The light background needs dark lettering; on the dark one the number keeps its colour.
    if (!options.isBlackBG) parts.number.SetColor(kInk);
    view.m_FlyParent = &AddFlyParent(root, parts.icon);
  };
  return *parent.Assemble("m_HeartNumBtn", build).Get<HeartNumBtn>();
}

}  // namespace sumweave
