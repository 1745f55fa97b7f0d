/*
 * Builds tabs in three styles, each with a selected and an unselected part that a view switches
 * between. Tabs start unselected: the selected part is hidden. In a strip the tabs share one
 * highlight, which the view moves; raised and pill tabs each carry their own.
 */
#include "screens/kit/tabs.h"

#include "screens/kit/layout.h"
#include "screens/kit/pictures.h"
#include "screens/kit/surfaces.h"

namespace sumweave::Kit {
namespace {

constexpr Vec2 kTabSize{320, kTouchSize};
constexpr Vec2 kPillTabSize{300, 64};
constexpr float kTextMargin = 24;
constexpr Type kTabType = kBody.Sized(42);

// Leaves room below for its lip.
void AddHighlight(Node& tab) {
  constexpr float kScale = 0.6f;
  Node& face = AddGroup(In(tab, "Highlight").Left(5).Right(5).Top(4).Bottom(11));
  AddBacking(face, "button/teal", kFaceOverhang, kScale);
}

}  // namespace

TabStripParts AddTabStrip(const Slot& slot, int count) {
  Node& node = AddWell(Slot(slot).Height(slot.GivenHeight().value_or(kTabSize.y)));
  const Vec2 tabSize{node.Width() / count, node.Height()};
  // Starts the highlight on the first tab: in a strip 960 wide with 3 tabs, each is 320 and the
  // offset is -320. One tab further is tabSize.x more. `count` must be at least 1.
  Node& highlight = In(node).X((tabSize.x - node.Width()) / 2).Make("m_SelectedRect", tabSize);
  AddHighlight(highlight);
  return {node, highlight, AddGroup(In(node, "Tabs").Fill()), tabSize};
}

TabParts AddTab(const Slot& slot, const Words& words) {
  Node& node = slot.Make("Tab", kTabSize);
  const auto place = [&](const char* name) { return In(node, name).Left(kTextMargin).Right(kTextMargin); };
  // Raised by 4 to sit in the middle of the highlight's face, whose margins of 4 above and 11
  // below put its centre 3.5 above the tab's.
  Label& on = AddText(place("m_SelectedText").Y(4).Hidden(), kTabType.On(kTeal), words);
  Label& off = AddText(place("m_UnselectedText"), kTabType.Colored(kSoftInk), words);
  return {node, MakeButton(node), on.GetNode(), on, off.GetNode(), off};
}

TabParts AddRaisedTab(const Slot& slot, const Words& words) {
  const TabParts tab = AddTab(slot, words);
  Node& selected = AddGroup(In(tab.node, "m_SelectedObj").Fill().Hidden());
  AddHighlight(selected);
  // AddTab hid this text by itself. Now its new parent decides whether it shows, so the text must
  // be active or it would stay hidden when the tab is selected.
  tab.selected.SetParent(selected).SetActive(true);
  return {tab.node, tab.button, selected, tab.selectedText, tab.unselected, tab.unselectedText};
}

TabParts AddPillTab(const Slot& slot, const Words& words) {
  Node& node = slot.Make("Tab", kPillTabSize);
  const float room = node.Width() - 2 * kTextMargin;
  const Type type = kCaption.Sized(34);

  Node& selected = AddRow(In(node, "m_SelectedObj").Fill().Hidden(), 12);
  AddPill(In(selected).Fill(), kInk);
  Label& on = AddInlineText(In(selected, "m_SelectedText"), type.Colored(kWhite), words, room);

  Image& outline = AddPicture(In(node, "m_UnselectedObj").Fill(), "ui/pill_outline", kRule);
  // Scales the outline's corners with the height, as AddPill does for the filled pill, so that
  // both shapes match when the tab changes state.
  outline.SetSliceScale(node.Height() / kPillTabSize.y);
  Label& off = AddText(In(outline.GetNode(), "m_UnselectedText").Width(room), type, words);
  return {node, MakeButton(node), selected, on, outline.GetNode(), off};
}

}  // namespace sumweave::Kit
