/*
 * Builds small screens from the kit's pieces on a bare stage and checks where they end up, how
 * lettering shrinks to fit, and how buttons and dialogs react to touches. Build() puts a root of
 * 1000 by 600 on the stage and runs one step, which settles the layout before anything is
 * measured. A test that changes a node later calls Step() again for the same reason. Bounds are
 * given in canvas coordinates with the origin in the middle and y pointing up, so the root reaches
 * from (-500, -300) to (500, 300).
 */
#include "screens/kit/kit.h"

#include "common/templates.h"
#include "engine/core/stage.h"
#include "engine/ui/inspection.h"
#include "game/frame/ui_manager.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using namespace Kit;

// Goes through the node's full transform to the canvas, so pieces at different depths of the tree
// can be compared in the same coordinates.
Rect BoundsOf(const Node& node) { return node.LocalToCanvas().Bounds(node.LocalRect()); }

class KitTest : public EngineTest {
 protected:
  Node& Build(const std::function<void(Node&)>& build) {
    Node& root = TheStage().Root().Assemble("Screen", [&](Node& node) { build(node.SetSize({1000, 600})); });
    Step();
    return root;
  }

  void Tap(Vec2 position) {
    Input::Get().FeedDown(position);
    // Press and release arrive without a step between them; the second waited after that gives a
    // closing dialog time to go.
    Input::Get().FeedUp();
    Wait(1);
  }
};

TEST_F(KitTest, SlotsMeasureFromTheEdgesTheyName) {
  Node& parent = Build([](Node&) {});
  // The default piece is 100 by 40. Left 10 and top 20 put its corner at x = -500 + 10 and y = 300
  // - 20, giving -490 to -390 and 240 to 280. Size(60) replaces both defaults, and naming left and
  // right together stretches the width to 1000 - 10 - 30 = 960.
  const std::pair<Slot, Rect> cases[] = {
      {In(parent), {{-50, -20}, {50, 20}}},
      {In(parent).Left(10).Top(20), {{-490, 240}, {-390, 280}}},
      {In(parent).Right(10).Bottom(20).Size(60), {{430, -280}, {490, -220}}},
      {In(parent).Left(10).Right(30).Y(100), {{-490, 80}, {470, 120}}},
  };
  for (const auto& [slot, expected] : cases) {
    EXPECT_EQ(BoundsOf(slot.Make("Fixed", {100, 40})), expected);
    // An empty growing piece has no content to follow, so it must keep the size given and land on
    // the same spot as the fixed one.
    EXPECT_EQ(BoundsOf(slot.MakeGrowing("Growing", {100, 40})), expected);
  }
}

TEST_F(KitTest, AColumnGrowsAwayFromItsEdgeAndLeavesOutPlacedAndHiddenPieces) {
  Node* column = nullptr;
  Node* extra = nullptr;
  Build([&](Node& root) {
    column = &AddCardColumn(In(root).Top(0), 10);
    AddWell(In(*column).Height(100));
    // Naming an edge takes this well out of the column's flow, so its 500 units must not add to
    // the height.
    AddWell(In(*column).Top(0).Height(500));
    extra = &AddWell(In(*column).Height(50).Hidden());
  });
  // One flowing well of 100, hanging from the top edge at 300, makes the column end at 200.
  EXPECT_EQ(BoundsOf(*column), (Rect{{-500, 200}, {500, 300}}));

  extra->SetActive(true);
  Step();
  // Once shown, the piece joins the flow below the first well: 200 less the gap of 10 is 190, and
  // its height of 50 takes it down to 140.
  EXPECT_EQ(BoundsOf(*extra), (Rect{{-500, 140}, {500, 190}}));
}

// Pieces placed for a parent 400 high, on one 200 higher: they share the extra height by the shares given,
// and stand where they were placed once the parent is as high as that.
TEST_F(KitTest, PiecesLoweredBySpareShareTheExtraHeight) {
  constexpr float kBaseHeight = 400;
  Node* lowered = nullptr;
  Node* raised = nullptr;
  Node* room = nullptr;
  Node& root = Build([&](Node& parent) {
    lowered = &AddGroup(In(parent).Top(20).Height(40));
    LowerBySpare(*lowered, kBaseHeight, 0.25f);
    raised = &AddGroup(In(parent).Bottom(20).Height(40));
    LowerBySpare(*raised, kBaseHeight, -0.5f);
    room = &AddGroup(In(parent).Top(10).Bottom(30));
    LowerBySpare(*room, kBaseHeight, 0, -0.25f);
  });
  // The spare height is 600 - 400 = 200. A share of 0.25 moves the first piece down by 50, from a
  // top of 280 to 230, and -0.5 moves the second up by 100. The third has a share for each edge:
  // its top stays at 290 while its bottom rises by 50, from -270 to -220.
  EXPECT_EQ(BoundsOf(*lowered), (Rect{{-500, 190}, {500, 230}}));
  EXPECT_EQ(BoundsOf(*raised), (Rect{{-500, -180}, {500, -140}}));
  EXPECT_EQ(BoundsOf(*room), (Rect{{-500, -220}, {500, 290}}));

  // Without spare height the shares come to nothing, so the plain edge distances hold again: the
  // first top is 200 - 20 = 180.
  root.SetSize({1000, kBaseHeight});
  Step();
  EXPECT_EQ(BoundsOf(*lowered), (Rect{{-500, 140}, {500, 180}}));
  EXPECT_EQ(BoundsOf(*raised), (Rect{{-500, -180}, {500, -140}}));
  EXPECT_EQ(BoundsOf(*room), (Rect{{-500, -170}, {500, 190}}));
}

TEST_F(KitTest, LongLetteringStaysOnItsButton) {
  Node& root = Build([](Node& node) {
    const ButtonParts buy = AddVideoButton(In(node, "Buy").Width(400), kTeal, Verbatim("Weiterspielen"));
    buy.face.AddPrice("reward/coin", "Price").number.SetText("1200");
  });
  const Rect button = BoundsOf(*root.Find("Buy"));
  for (const NodeReport& report : InspectStage()) {
    // The report covers the whole stage, and nodes without lettering have nothing to check here.
    if (!report.text) continue;
    EXPECT_FALSE(report.overflows) << *report.text;
    // Joining the text's bounds with the button's leaves the button's unchanged exactly when the
    // text lies inside it.
    EXPECT_EQ(report.bounds.Union(button), button) << *report.text;
  }
}

TEST_F(KitTest, ASmallButtonTakesAFingersRoomAndRisesAgainAfterThePress) {
  int clicks = 0;
  Node& root = Build([&](Node& node) {
    AddRoundButton(In(node).Size(50), "glyph/pause").button.AddListener([&] { ++clicks; });
  });
  const Image& disc = *root.Find("Backing")->Get<Image>();
  const Sprite* rest = disc.GetSprite();

  // The touch lands 4 units inside the edge of an area kTouchSize wide around the centre, instead
  // of on the button's own 50 units. The pressed look and the click both have to come from there.
  Input::Get().FeedDown({kTouchSize / 2 - 4, 0});
  Step();
  EXPECT_NE(disc.GetSprite(), rest);
  Input::Get().FeedUp();
  Step();
  EXPECT_EQ(disc.GetSprite(), rest);
  EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, SharedTextShrinksAsOneToTheLongestAndGrowsBack) {
  std::vector<Label*> labels;
  Build([&](Node& root) {
    Node& row = AddRow(In(root, "Row"), 8);
    for (const char* text : {"Spiele", "Siege", "Durchschnittszeit"}) {
      labels.push_back(&AddText(In(row).Size(176, 54), kCaption.Sized(30), Verbatim(text)));
    }
    // Called once all three labels exist, since the list given here is the group that shares a
    // size.
    ShareTextSize(row, labels);
  });
  const float shared = labels[0]->Style().size;
  EXPECT_LT(shared, 30);
  for (const Label* label : labels) {
    EXPECT_EQ(label->Style().size, shared) << label->Text();
    EXPECT_FALSE(label->Overflows()) << label->Text();
  }
  // The longest text should fill its 176 units almost completely. A much narrower result would
  // mean that the group shrank more than it had to.
  EXPECT_NEAR(labels[2]->PreferredWidth(), 176, 2);

  // Once the long text is gone, all return to their style's size, which fits.
  labels[2]->SetText("Zeit");
  Step();
  for (const Label* label : labels) EXPECT_EQ(label->Style().size, 30) << label->Text();

  // With the long text back and more room for it, all shrink less.
  labels[2]->SetText("Durchschnittszeit");
  Step();
  EXPECT_EQ(labels[0]->Style().size, shared);
  // With 230 units in place of 176 the long text needs less shrinking, and the other labels must
  // grow along with it although their own widths are unchanged.
  labels[2]->GetNode().SetWidth(230);
  Step();
  EXPECT_GT(labels[0]->Style().size, shared);
}

// Two buttons of one choice keep their lettering at one size, that of the longer one; a hidden one doesn't
// shrink the other, and the shorter grows back with the longer's text.
TEST_F(KitTest, ButtonsOfOneChoiceShrinkTheirLetteringAsOne) {
  std::vector<ButtonParts> buttons;
  Build([&](Node& root) {
    for (const char* text : {"Keep", "Wiederbeleben", "Revive"}) {
      buttons.push_back(AddVideoOfferButton(In(root).Width(400), Verbatim(text)));
    }
    ShrinkTogether({&buttons[0].face.Row(), &buttons[1].face.Row(), &buttons[2].face.Row()});
  });
  // Reads the scale from the row on each call, so the same expression serves before and after a
  // layout step.
  const auto scale = [&](int i) { return buttons[i].face.Row().Scale().x; };
  EXPECT_LT(scale(1), 1);
  EXPECT_EQ(scale(0), scale(1));
  EXPECT_EQ(scale(2), scale(1));

  const float shared = scale(1);
  // The hidden button was the one that set the limit. The other two must grow, and still agree
  // with each other.
  buttons[1].node.SetActive(false);
  Step();
  EXPECT_GT(scale(0), shared);
  EXPECT_EQ(scale(0), scale(2));
  buttons[1].node.SetActive(true);
  // The button returns with a short text, so being visible again must not bring back the scale of
  // its old long one.
  buttons[1].label->SetText("Go");
  Step();
  EXPECT_EQ(scale(0), scale(1));
  EXPECT_EQ(scale(1), scale(2));
}

// A limit may be passed over while the tree stands, but a scale that anything else gives its row is put back
// in the next layout, as a partner's is.
TEST_F(KitTest, ARowUnderALimitKeepsItsScaleWhoeverSetsIt) {
  std::vector<ButtonParts> buttons;
  Node& screen = Build([&](Node& root) {
    for (const char* text : {"Keep", "Wiederbeleben"}) {
      buttons.push_back(AddVideoOfferButton(In(root).Width(400), Verbatim(text)));
    }
    ShrinkTogether({&buttons[0].face.Row(), &buttons[1].face.Row()});
  });
  Node& turning = screen.AddChild("Turning");
  for (int frame = 0; frame < 3; ++frame) {
    // Keeps part of the tree changing for three frames while both rows stay untouched, which gives
    // the layout the chance to pass over their limits before the scales are disturbed.
    turning.SetRotation(static_cast<float>(frame));
    Step();
  }
  const float shared = buttons[1].face.Row().Scale().x;
  ASSERT_LT(shared, 1);
  // Disturbs each row in turn, the short one and then the long one, because either may be the row
  // that something else rescales. One step has to restore both.
  for (ButtonParts& button : buttons) {
    button.face.Row().SetScale(1);
    Step();
    EXPECT_EQ(buttons[0].face.Row().Scale().x, shared);
    EXPECT_EQ(buttons[1].face.Row().Scale().x, shared);
  }
}

TEST_F(KitTest, ALabelThatGrowsAfterItsButtonShowsOnlyOnceItHasNearlyCaughtUp) {
  Node* plate = nullptr;
  Node* label = nullptr;
  Build([&](Node& root) {
    plate = &root.AddChild("Plate");
    label = &root.AddChild("Label");
    KeepInStepWith(*label, *plate);
  });
  // Scales of the plate and the label, and the label's alpha.
  for (const auto& [plateScale, labelScale, alpha] :
       {std::tuple{0.2f, 0.2f, 1.0f}, {0.76f, 0.2f, 0.0f}, {0.95f, 0.76f, 0.71f}, {1.0f, 0.95f, 1.0f}}) {
    plate->SetScale(plateScale);
    label->SetScale(labelScale);
    Step();
    EXPECT_NEAR(label->Alpha(), alpha, 0.01f) << plateScale << " " << labelScale;
  }
}

TEST_F(KitTest, OnlyATapBesideADialogThatMayBeLeftClosesIt) {
  const auto isOpen = [] { return TheStage().Root().Find("RateDialog") != nullptr; };
  for (const Leaving leaving : {Leaving::Freely, Leaving::ByChoice}) {
    // Both passes register under the same path, so the second template has to take the place of
    // the first.
    Templates::Register(UIPath::GetPath(Dialog::Rate), [leaving](Node& root) {
      AddParagraph(BuildDialog(root.Add<UIBase>(), LanguageKey::k_play, leaving).body,
                   LanguageKey::k_guide_1);
    });
    UIManager::Instance().ShowUI(Dialog::Rate);
    Wait(1);

    // A tap on the dialog itself must never close it; the one 800 units up lands beside it.
    Tap({0, 0});
    EXPECT_TRUE(isOpen());
    Tap({0, 800});
    // ByChoice is the kind that ignores a tap outside. The Freely pass comes first and closes its
    // dialog, so the second pass starts with none open.
    EXPECT_EQ(isOpen(), leaving == Leaving::ByChoice);
  }
}

}  // namespace
}  // namespace sumweave
