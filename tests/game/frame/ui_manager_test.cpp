/*
 * Drives popups through the UI manager and checks their life cycle, order, animations, covering
 * and queue, and the toasts. A popup registered under one path writes each of its hooks into a
 * shared trace, and listeners add a word for each manager event, so one string shows the order of
 * both. Tests take the trace, which also empties it, and move time on to let animations finish.
 * Handles tell whether a popup still exists.
 */
#include "game/frame/ui_manager.h"

#include "common/event_manager.h"
#include "support/bare_templates.h"
#include "support/engine_test.h"
#include "support/touches.h"

namespace sumweave {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes its steps into the trace, and runs the callback of its parameters while it shows.
class TracingPopup : public UIBase {
 public:
  explicit TracingPopup(std::string& trace) : m_Trace(trace) {}

 private:
  void OnShow(const BoxedList& param) override {
    m_Trace += "show ";
    // Runs inside the hook, so a test can act on the manager while the popup is still being shown.
    Call(param.GetAction(0));
  }
  void OnShowOver() override { m_Trace += "shown "; }
  // The sequence is null when the close is immediate, which is how the trace tells "close" from
  // "closing".
  void OnClose(Sequence* sequence) override { m_Trace += sequence ? "closing " : "close "; }
  void OnCloseOver() override { m_Trace += "closed "; }

  std::string& m_Trace;
};

class UIManagerTest : public EngineTest {
 protected:
  UIManagerTest() {
    RegisterBareTemplates();
    // The lambda reads the show and close types when a popup is built, so a test sets those fields
    // before it calls Show().
    Templates::Register(path, [this](Node& root) {
      auto& popup = root.Add<TracingPopup>(trace);
      popup.m_DialogBackground = &root.Stretch().AddChild("backdrop").Stretch().Add<DialogBackground>();
      popup.m_Content = &root.AddChild("body").SetSize({400, 600});
      popup.m_Card = popup.m_Content;
      popup.ShowType = showType;
      popup.CloseType = closeType;
    });
    Trace(EventName::UI_EVENT_EXIST_SHOW_DIALOG, "EXIST ");
    Trace(EventName::UI_EVENT_CLOSE_ALL_DIALOG, "ALL ");
    Trace(EventName::UI_EVENT_CLOSE_DIALOG, "ONE ");
  }

  void Trace(std::string_view event, std::string word) {
    EventManager::Instance().RegisterEvent(event, listener, [this, word] { trace += word; });
  }
  static UIManager& Ui() { return UIManager::Instance(); }
  Handle<UIBase> Show(const BoxedList& param = {}) { return Ui().ShowUI(path, false, param); }
  // Returns the trace and clears it in one step, so each expectation sees just what happened since
  // the previous one.
  std::string TakeTrace() { return std::exchange(trace, ""); }

  const std::string path = UIPath::GetPath(Dialog::Setting);
  PanelShowType showType = PanelShowType::Largen;
  PanelCloseType closeType = PanelCloseType::Largen;
  Object listener;
  std::string trace;
};

TEST_F(UIManagerTest, APopupsLifeFromShowToBackdropTap) {
  const Handle<UIBase> popup = Show();
  TapAt(*this);
  EXPECT_EQ(TakeTrace(), "show EXIST ");
  Wait(0.3);
  popup->m_DialogBackground->SetEnable(false);
  TapAt(*this);
  EXPECT_EQ(TakeTrace(), "shown ");

  popup->m_DialogBackground->SetEnable(true);
  TapAt(*this);
  // The popup leaves the open list as soon as it starts to close, although the object lives on
  // until the animation ends.
  EXPECT_FALSE(Ui().HasOpenDailogOrPanel());
  Wait(0.35);
  EXPECT_EQ(TakeTrace(), "closing closed ALL ONE ");
  EXPECT_FALSE(popup);
  EXPECT_THAT(audio.played, ElementsAre("dialog_on", "click", "click", "dialog_off"));
}

TEST_F(UIManagerTest, EveryAnimationTakesItsTimeAndRestsInPlace) {
  const struct {
    PanelShowType show;
    PanelCloseType close;
    double seconds;
  } cases[] = {{PanelShowType::InOutBack, PanelCloseType::InOutBack, 1},
               {PanelShowType::Largen, PanelCloseType::Largen, 0.3},
               {PanelShowType::Spread, PanelCloseType::Spread, 0.3},
               {PanelShowType::Fade, PanelCloseType::Fade, 0.4},
               {PanelShowType::FastPop, PanelCloseType::Spread, 0.3},
               {PanelShowType::BottomMove, PanelCloseType::BottomMove, 0.2},
               {PanelShowType::LeftMove, PanelCloseType::LeftMove, 0.2}};
  for (const auto& each : cases) {
    SCOPED_TRACE(EnumName(each.show));
    showType = each.show;
    closeType = each.close;
    const Handle<UIBase> popup = Show();
    Node& body = popup->m_Content->Stretch();
    const auto look = [&] {
      // Alpha is part of the look because an animation that moves nothing would otherwise seem to
      // be at rest throughout.
      return std::pair(body.LocalToCanvas().Bounds(body.LocalRect()), popup->GetNode().Alpha());
    };
    // Taken before any frame has run, when the animation has not yet moved the body from its
    // resting place.
    const auto atRest = look();

    // Shown again half way through, it starts over and still comes to the same rest.
    Wait(each.seconds / 2);
    EXPECT_EQ(Show(), popup);
    // Stopping one frame short and then stepping once pins the length to the frame. For 0.3
    // seconds, the popup is shown again at 0.15 and then needs the full 0.3, not the remaining
    // half.
    Wait(each.seconds - kFrame);
    EXPECT_NE(look(), atRest);
    Step();
    EXPECT_EQ(look(), atRest);
    EXPECT_TRUE(popup->GetNode().IsInteractable());

    popup->CloseSelf();
    Wait(each.seconds - kFrame);
    EXPECT_NE(look(), atRest);
    Step();
    EXPECT_FALSE(popup);
  }
}

TEST_F(UIManagerTest, ASecondCloseIsIgnoredAndSparesANewerPopupOfThePath) {
  const Handle<UIBase> first = Show();
  first->CloseSelf();
  const Handle<UIBase> second = Show();
  // The first popup shares its path with the second, so a close looked up by path alone would hit
  // the wrong one. The trace has a single "closing" and no "ALL", since the second popup remains
  // open.
  first->CloseSelf();
  Wait(1);
  EXPECT_EQ(TakeTrace(), "show EXIST closing show EXIST closed ONE shown ");
  EXPECT_EQ(second, Ui().GetLastOpenUI());
}

TEST_F(UIManagerTest, APopupThatClosesWhileShowingIsNeverListed) {
  // The popup's own parameter closes it from within OnShow, so Show() returns an empty handle and
  // the "EXIST" event is not sent.
  EXPECT_FALSE(Show({[] { Ui().CloseUI(Dialog::Setting); }}));
  Wait(1);
  EXPECT_EQ(TakeTrace(), "show closing closed ALL ONE ");
  EXPECT_THAT(Ui().OpenPaths(), IsEmpty());
}

TEST_F(UIManagerTest, ShowingAgainMovesToTheHeadOfTheListButNotToTheFront) {
  // Preloading runs OnShow, hence the "show ", but leaves the node inactive and sends no event.
  // The later Show() reuses this object.
  Ui().PreloadUI(Dialog::Setting);
  Wait(1);
  UIBase* preloaded = Ui().GetUI(path);
  EXPECT_EQ(TakeTrace(), "show ");
  EXPECT_FALSE(preloaded->GetNode().IsActiveSelf());

  auto* rank = static_cast<BarePopup*>(Ui().GetShowUI(Panel::Rank, {1}));
  EXPECT_EQ(Show(), preloaded);
  EXPECT_EQ(Ui().GetShowUI(Panel::Rank, {2}), rank);
  // The panel was already open, so the second call returns the same object and its parameter stays
  // 1.
  EXPECT_EQ(rank->param.Get<int>(0), 1);
  // The latest shown stands last: Rank was opened before Setting but shown again after it. Sibling
  // order does not follow, so Setting, created first by the preload, stays behind Rank.
  EXPECT_THAT(Ui().OpenPaths(), ElementsAre("UI/Dialog/SettingDialog", "UI/Panel/RankPanel"));
  EXPECT_LT(preloaded->GetNode().SiblingIndex(), rank->GetNode().SiblingIndex());
}

TEST_F(UIManagerTest, ClosingAllIsImmediateAndSparesTheListed) {
  Ui().ShowUI(Panel::Rank);
  Show();
  TakeTrace();
  // Rank stays open, so "ALL" is missing here. The second call closes Rank, which writes no steps
  // of its own, and leaves just the two events.
  Ui().CloseAllShowUI({UIPath::GetPath(Panel::Rank)});
  EXPECT_EQ(TakeTrace(), "close closed ONE ");
  Ui().CloseAllShowUI();
  EXPECT_EQ(TakeTrace(), "ALL ONE ");
}

// A card hides what lies within it once it has come into place, and no longer from when it begins to leave or
// to show again, each change told once.
TEST_F(UIManagerTest, ACardHidesWhatLiesWithinItOnlyWhileInPlace) {
  Node& within = TheStage().Root().AddChild("within").SetSize({100, 100});
  // The centred card is 400 wide and reaches x = 200, while this node spans 250 to 350 and so lies
  // clear of it.
  Node& beside = TheStage().Root().AddChild("beside").SetSize({100, 100}).SetAnchoredPosition({300, 0});
  int changes = 0;
  Ui().coverChanged.Connect(listener, [&] { ++changes; });
  const Handle<UIBase> popup = Show();
  EXPECT_FALSE(Ui().Hides(within));
  Wait(0.4);
  EXPECT_TRUE(Ui().Hides(within));
  EXPECT_FALSE(Ui().Hides(beside));
  EXPECT_EQ(changes, 1);

  // Shown again, it grows once more from small.
  Show();
  EXPECT_FALSE(Ui().Hides(within));
  Wait(0.4);
  EXPECT_TRUE(Ui().Hides(within));
  // Three changes so far: covered at the first rest, uncovered when shown again, covered at the
  // second rest. Closing makes the fourth.
  EXPECT_EQ(changes, 3);

  popup->CloseSelf();
  EXPECT_FALSE(Ui().Hides(within));
  EXPECT_EQ(changes, 4);
}

TEST_F(UIManagerTest, EachCloseShowsTheNextWillingPopupOfTheQueue) {
  // Queued popups wait for a close. Closing Rank passes over Rate, whose condition is false, and
  // opens Reward; NoAds stays queued behind it.
  Ui().AddUI(Dialog::Rate, {}, [] { return false; });
  Ui().AddUI(Panel::Reward);
  Ui().AddUI(Dialog::NoAds);
  Ui().ShowUI(Panel::Rank);
  Ui().CloseUI(Panel::Rank);
  EXPECT_THAT(Ui().OpenPaths(), ElementsAre("UI/Panel/RewardPanel"));
}

TEST_F(UIManagerTest, AMissingTemplateOpensNothing) {
  EXPECT_EQ(Ui().ShowUI("UI/Nothing", false, {}), nullptr);
  EXPECT_THAT(Ui().OpenPaths(), IsEmpty());
  EXPECT_EQ(TakeProblems().size(), 1u);
}

TEST_F(UIManagerTest, AFourthToastTakesOverTheOldest) {
  for (const char* text : {"a", "b", "c"}) Ui().ShowToast(text);
  Wait(1);
  // Takes over toast "a" at 1 second. "b" and "c" still show at 2.55 and are gone at 2.65, while
  // the new text runs its own full time from 1.
  Ui().ShowMessage(LanguageKey::None);
  Wait(1.55);
  EXPECT_THAT(ShownToasts(), ElementsAre("b", "c", "None"));
  Wait(0.1);
  EXPECT_THAT(ShownToasts(), ElementsAre("None"));
  Wait(1);
  EXPECT_THAT(ShownToasts(), IsEmpty());
}

}  // namespace
}  // namespace sumweave
