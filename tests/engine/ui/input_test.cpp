/*
 * Feeds touches, wheel turns, text and keys to Input and checks which node on the stage answers
 * them. Buttons write their name into one string when clicked, and Tap() returns and clears it, so
 * an empty result means that no button was clicked. Fed events are handled as frames run, so tests
 * that feed them directly call Step() or Wait() before looking. One test checks the walk order
 * that decides which node is on top.
 */
#include "engine/core/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stage_walk.h"
#include "engine/ui/text_input.h"
#include "support/engine_test.h"
#include "support/touches.h"

namespace sumweave {
namespace {

// Writes down the order in which its press and drag handlers are called.
class Tile : public Component, public PressHandler, public DragHandler {
 public:
  std::string trace;

 private:
  void OnPointerDown(const PointerEvent&) override { trace += "down "; }
  void OnPointerUp(const PointerEvent&) override { trace += "up "; }
  void OnBeginDrag(const PointerEvent&) override { trace += "begin "; }
  void OnEndDrag(const PointerEvent&) override { trace += "end "; }
};

class InputTest : public EngineTest {
 protected:
  Node& AddButton(Node& parent, std::string name) {
    Button& button = parent.AddChild(name).Add<Button>();
    button.clicked.Connect(button, [this, name] { clicked = name; });
    return button.GetNode();
  }

  std::string Tap(Vec2 position = {}) {
    TapAt(*this, position);
    return std::exchange(clicked, "");
  }

  Input& input = Input::Get();
  Node& root = TheStage().Root();
  std::string clicked;
};

TEST_F(InputTest, TheTopmostTargetGetsTheTouch) {
  Node& under = AddButton(root, "under");
  Node& group = root.AddChild("group");
  Node& over = AddButton(group, "over");
  EXPECT_EQ(Tap(), "over");

  // A group that is not interactable, or a disabled button, still stops the touch, so `under` gets
  // nothing. Only a group that does not block lets it through.
  group.SetInteractable(false);
  EXPECT_EQ(Tap(), "");
  group.SetInteractable(true).SetBlocksTouches(false);
  EXPECT_EQ(Tap(), "under");
  group.SetBlocksTouches(true);
  over.Get<Button>()->SetEnabled(false);
  EXPECT_EQ(Tap(), "");
  over.Get<Button>()->SetEnabled(true);

  // The mask cuts `over` down to 20 by 20, so a touch at 30 misses it and reaches `under`.
  group.SetSize({20, 20}).Add<Mask>();
  EXPECT_EQ(Tap({30, 0}), "under");
  under.SetSorting(Sorting{SortingLayer::UI, 1});
  EXPECT_EQ(Tap(), "under");
}

// Drawing and touches go by the walk's order: by sorting layer and order, and in the tree's order within one.
TEST_F(InputTest, TheWalkOrdersNodesByDepthAndKeepsTheTreesOrderWithinOne) {
  Node& root = TheStage().Root();
  // The return type must be written out, since a deduced one would drop the reference and try to
  // copy the node.
  const auto add = [](Node& parent, const std::string& name,
                      std::optional<Sorting> sorting = std::nullopt) -> Node& {
    return parent.AddChild(name).SetSorting(sorting);
  };
  add(root, "a");
  add(add(root, "b", Sorting{SortingLayer::UI, 2}), "b1");
  add(root, "c", Sorting{SortingLayer::UI, -1});
  Node& d = add(root, "d");
  add(add(d, "d1", Sorting{SortingLayer::UI, 2}), "d2");
  add(d, "d3").SetActive(false);
  add(root, "e", Sorting{SortingLayer::Dialog});
  add(d, "d4");
  std::vector<std::string> names;
  for (const PlacedNode& placed : WalkStage()) names.push_back(placed.node->Name());
  // UI -1 comes first, then the nodes without a sorting, among them the unnamed root, then UI 2,
  // then Dialog. b1 and d2 take their parent's sorting, d3 is inactive and left out, and d4
  // follows d though it was added last.
  EXPECT_THAT(names, testing::ElementsAre("c", "", "a", "d", "d4", "b", "b1", "d1", "d2", "e", "Overlay"));
}

TEST_F(InputTest, UnderAnAdOnlyTheOverlayTakesTouches) {
  AddButton(root, "game").Stretch();
  AddButton(TheStage().Overlay(), "ad");
  engine->SetPaused(PauseReason::Ad, true);
  // The stretched game button lies under this point and the ad button does not, so a click here
  // could only be the game's.
  EXPECT_EQ(Tap({300, 0}), "");
  EXPECT_EQ(Tap(), "ad");
}

TEST_F(InputTest, ThePointerStaysCapturedAcrossReparentingUntilAPauseReleasesIt) {
  Tile& tile = root.AddChild("tile").Add<Tile>();
  input.FeedDown({});
  input.FeedMove({10, 0});
  Step();
  EXPECT_TRUE(input.WasPressedThisFrame());
  Step();
  EXPECT_EQ(tile.trace, "down ");

  // The parent moves the tile 400 to the left, away from the pointer. The drag must still begin on
  // the tile, as it took the press.
  tile.GetNode().SetParent(root.AddChild("hand").SetAnchoredPosition({-400, 0}));
  input.FeedMove({300, 0});
  Step();
  // The pause lets go of the pointer at once, without another Step(): first the press ends, then
  // the drag.
  engine->SetPaused(PauseReason::Minimised, true);
  EXPECT_EQ(tile.trace, "down begin up end ");
}

TEST_F(InputTest, AListScrollsInsteadOfClickingThenGlidesAndRestsWithinItsEnds) {
  Node& viewport = root.AddChild("viewport").SetSize({400, 600});
  Node& content = viewport.AddChild("content").SetPivot(Anchor::kTop).Place(Anchor::kTop, {}, {400, 3000});
  ScrollView& list = viewport.Add<ScrollView>(content, Axis::Vertical);
  AddButton(content, "row").Stretch();

  // The finger drags the content by 300. Ending beyond 600 shows that it glided on after release,
  // and the long idle time that it has come to rest.
  Swipe(*this, {0, -200}, {0, 100}, 10);
  EXPECT_EQ(clicked, "");
  Wait(5);
  EXPECT_GT(content.AnchoredPosition().y, 600);
  EXPECT_GT(engine->IdleSeconds(), 1);

  input.FeedWheel({}, -100);
  Wait(2);
  // The furthest scroll is the content's height less the viewport's, 3000 - 600 = 2400.
  EXPECT_NEAR(content.AnchoredPosition().y, 2400, 0.5);
  list.SetNormalizedPosition(1);
  // Pulled down from the top, the list gives way past its end and then springs back to 0.
  Swipe(*this, {0, 200}, {0, -200}, 5);
  EXPECT_LT(content.AnchoredPosition().y, -50);
  Wait(2);
  EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.5);
  EXPECT_EQ(Tap(), "row");
}

TEST_F(InputTest, TypingIsFilteredAndLimitedByCharacters) {
  Node& field = root.AddChild("field");
  TextInput& text = field.Add<TextInput>(field.AddChild("text").Add<Label>());
  text.SetCharacterLimit(3);
  text.SetFilter([](std::u32string_view, char32_t added) { return added != U','; });
  std::vector<std::string> edits;
  text.editEnded.Connect(text, [&](std::string edit) { edits.push_back(edit); });

  input.FeedText("ignored");
  Tap();
  // The filter drops the comma, and é, あ and 한 fill the limit of 3, which counts characters and
  // not bytes, so z is refused. Backspace then removes 한 whole.
  input.FeedText("é,あ한z");
  input.FeedKey(Key::Backspace);
  // A tap outside the field ends the edit, which is reported once, and later text goes nowhere.
  Tap({400, 0});
  input.FeedText("ignored");
  Step();
  EXPECT_THAT(edits, testing::ElementsAre("éあ"));
  EXPECT_EQ(text.Text(), "éあ");
}

}  // namespace
}  // namespace sumweave
