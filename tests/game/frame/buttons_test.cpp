/*
 * Taps a single node that carries a button or a switch and counts the callbacks. Each test moves
 * time on between taps, since a click starts a lock or an animation that decides whether the next
 * tap counts. The fixture owns the counter, while the node belongs to the stage.
 */
#include "engine/core/stage.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/switch_button.h"
#include "game/frame/touch_button.h"
#include "support/engine_test.h"
#include "support/touches.h"

namespace sumweave {
namespace {

using testing::ElementsAre;

class ButtonsTest : public EngineTest {
 protected:
  ButtonTouchEffect& AddButton(bool isDelayClick = false) {
    auto& button = node.Add<ButtonTouchEffect>();
    button.AddListener([this] { ++clicks; }, isDelayClick);
    return button;
  }

  Node& node = TheStage().Root().AddChild("button");
  int clicks = 0;
};

TEST_F(ButtonsTest, AClickSoundsAtOnceAndLocksUntilAfterItsCallback) {
  // With a delayed click the sound comes at once and the callback later. The three taps of this
  // test end in two clicks, so a tap that meets the lock is dropped.
  AddButton(true);
  TapAt(*this);
  EXPECT_THAT(audio.played, ElementsAre("click"));
  EXPECT_EQ(clicks, 0);
  Wait(0.4);
  TapAt(*this);
  Wait(0.1);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(node.Scale().x, 1.05f);

  TapAt(*this);
  Wait(0.3);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(node.Scale().x, 1);
}

TEST_F(ButtonsTest, ALockNeitherOverridesTheOwnerNorOutlastsHiding) {
  ButtonTouchEffect& button = AddButton();
  TapAt(*this);
  // Hiding the node ends the lock, so the next tap counts without any wait.
  node.SetActive(false).SetActive(true);
  TapAt(*this);
  EXPECT_EQ(clicks, 2);

  // Disabling by the owner is a separate state: neither a second of waiting nor hiding and showing
  // may undo it.
  button.SetEnable(false);
  Wait(1);
  TapAt(*this);
  node.SetActive(false).SetActive(true);
  TapAt(*this);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, ANewListenerReplacesTheOldAndMayDestroyItsButton) {
  node.SetScale(0.2f);
  // The old listener adds 1 and the new one 10, so a total of 11 would show that both ran. The new
  // one destroys its own node, which is why the lines after the tap look at the counter and no
  // longer at the node.
  AddButton().AddListener([this] {
    clicks += 10;
    node.Destroy();
  });
  EXPECT_EQ(node.Scale().x, 1);
  TapAt(*this);
  Wait(1);
  EXPECT_EQ(clicks, 10);
}

TEST_F(ButtonsTest, ALightButtonIgnoresAQuickSecondTap) {
  node.Add<TouchButton>().AddListener([this] { ++clicks; });
  TapAt(*this);
  TapAt(*this);
  Wait(0.3);
  TapAt(*this);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, ASwitchIgnoresTapsWhileItSlides) {
  auto& toggle = node.Add<SwitchAniButton>();
  toggle.m_Handler = &node.AddChild("handle");
  toggle.m_OffMark = &node.AddChild("off");
  std::vector<bool> heard;
  toggle.AddListener(true, [&](bool isOn) { heard.push_back(isOn); });
  // At rest, asking for the state it already has succeeds and is not reported to the listener.
  // During a slide the same call returns false.
  EXPECT_TRUE(toggle.ChangeState(true));

  TapAt(*this);
  TapAt(*this);
  EXPECT_FALSE(toggle.ChangeState(true));
  // The off mark changes when the slide ends, not when the tap lands.
  EXPECT_FALSE(toggle.m_OffMark->IsActiveSelf());
  Wait(0.2);
  EXPECT_EQ(toggle.m_Handler->AnchoredPosition().x, -50);
  EXPECT_TRUE(toggle.m_OffMark->IsActiveSelf());
  EXPECT_THAT(heard, ElementsAre(false));
}

}  // namespace
}  // namespace sumweave
