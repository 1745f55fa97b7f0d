/*
 * Exercises the helpers for delayed calls, layout heights, lists, screen measures and particle
 * effects. The tests are independent of one another. Those that involve time move the engine on
 * with Wait, and the screen test relaunches the app for each device.
 */
#include "common/extension_method.h"

#include "common/effects.h"
#include "common/extension_method_list.h"
#include "common/screen_adapter.h"
#include "engine/ui/layout_group.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using namespace ExtensionMethod;
using namespace ExtensionMethodList;
using testing::ElementsAre;
using ExtensionMethodTest = EngineTest;

TEST_F(ExtensionMethodTest, ADelayedCallIsImmediateAtZeroAndDroppedWhenHidden) {
  auto& owner = TheStage().Root().AddChild("owner").Add<Component>();
  std::string calls;
  DelayInvoke(
      owner, [&] { calls += "now "; }, 0);
  DelayInvoke(
      owner, [&] { calls += "soon "; }, 0.5f);
  DelayInvoke(
      owner, [&] { calls += "late "; }, 2);
  EXPECT_EQ(calls, "now ");
  Wait(1);
  // Hiding the owner for a moment is enough: the call due at two seconds does not come back when
  // the owner is shown again.
  owner.GetNode().SetActive(false).SetActive(true);
  Wait(2);
  EXPECT_EQ(calls, "now soon ");
}

TEST_F(ExtensionMethodTest, SafeHeightAddsUpNestedColumns) {
  Node& outer = TheStage().Root().AddChild("outer");
  outer.Add<LayoutGroup>(LayoutGroup::Column(10)).EditSettings().padding = Edges::All(1);
  outer.AddChild("row");
  outer.AddChild("hidden").SetActive(false);
  Node& inner = outer.AddChild("inner");
  inner.Add<LayoutGroup>(LayoutGroup::Column(30));
  inner.AddChild("row");
  inner.AddChild("row");
  // Rows are 100 high by default, so the inner column is 100 + 30 + 100 = 230 and the sum 330. The
  // next check adds the outer column's gap of 10 and padding of 2. The hidden child adds neither
  // height nor gap.
  EXPECT_EQ(GetSafeHeight(outer, false), 330);
  EXPECT_EQ(GetSafeHeight(outer), 342);
}

TEST_F(ExtensionMethodTest, RandomOrdersKeepEveryElement) {
  for (int round = 0; round < 20; ++round) {
    std::vector list = {0, 1, 2, 3};
    EXPECT_THAT(RandomIndexList(list, 9), testing::UnorderedElementsAreArray(list));
    Shuffle(list);
    EXPECT_THAT(list, testing::UnorderedElementsAre(0, 1, 2, 3));
    // Element i began at index i, so no element may keep its place. A plain shuffle of four
    // manages that in 9 of 24 cases, which makes 20 lucky rounds in a row all but impossible.
    for (int i = 0; i < 4; ++i) EXPECT_NE(list[i], i);
  }
}

TEST(ExtensionMethodList, CombinationsAndTextOrder) {
  using Lists = std::vector<std::vector<int>>;
  const std::vector list = {0, 1, 2, 3};
  EXPECT_EQ(Combination(list, 2), (Lists{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
  // Asking for more than there is gives the whole list as the one combination. A negative size
  // gives one empty combination, not an empty result.
  EXPECT_EQ(Combination(list, 5), Lists{list});
  EXPECT_EQ(Combination(list, -1), Lists(1));

  std::vector<std::string> words = {"aaa", "éé", "zz", "b"};
  // "éé" is four bytes but two characters, and it must come before "aaa", so length is counted in
  // characters.
  Sort(words, true);
  EXPECT_THAT(words, ElementsAre("b", "zz", "éé", "aaa"));
  EXPECT_EQ(Total(words, true), 11);
}

TEST_F(ExtensionMethodTest, ScreenMeasures) {
  // The 1536 by 2048 screen is fitted by height: 1920 / 2048 = 0.9375 units to a pixel, which
  // gives a width of 1440 and turns the inset of 100 pixels into 93.75 units.
  const struct {
    Vec2Int screen;
    int match;
    Vec2 size;
    float safeTop;
  } cases[] = {{{1080, 2400}, 0, {1080, 2400}, 2300},
               {{540, 960}, 1, {1080, 1920}, 1720},
               {{1536, 2048}, 1, {1440, 1920}, 1826.25f}};
  for (const auto& each : cases) {
    device.facts.screenSize = each.screen;
    device.facts.safeAreaTopInset = 100;
    Relaunch();
    EXPECT_EQ(ScreenAdapter::GetMatchWidthOrHeight(), each.match);
    EXPECT_EQ(ScreenAdapter::GetUISize(), each.size);
    EXPECT_FLOAT_EQ(ScreenAdapter::GetUISafeSize().y, each.safeTop);
  }
}

TEST_F(ExtensionMethodTest, AnEffectIsScaledFromItsFirstSizeAndHidesItself) {
  auto& player = TheStage().Root().AddChild("player").Add<ParticlePlayer>();
  Node& effect = player.GetNode().AddChild("effect").SetScale(2);
  player.m_ParticleObj = &effect;
  player.m_ScaleTrans = {&effect};
  player.Init(3);
  // Replaces the first call's values: the scale is 2 * 3 = 6, and the effect is gone after 1.1
  // seconds instead of lasting 3.
  player.Init(1, 3);
  EXPECT_EQ(effect.Scale().x, 6);
  player.Play();
  EXPECT_TRUE(effect.IsActiveSelf());
  Wait(1.1);
  EXPECT_FALSE(effect.IsActiveSelf());
}

}  // namespace
}  // namespace sumweave
