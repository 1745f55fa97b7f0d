/*
 * Checks what pools do with their views: make, hand out, take back and replace them. The factory
 * names views by a running number and the callbacks append to a trace, so one string shows both
 * which view was used and the order of the calls.
 */
#include "common/object_pool.h"

#include "engine/core/stage.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

class ObjectPoolTest : public EngineTest {
 protected:
  // The word is captured by value because the pool keeps the callback after this call has
  // returned.
  auto Note(std::string word) {
    return [this, word](Node& view) { trace += word + view.Name() + " "; };
  }

  Node& home = TheStage().Root().AddChild("home");
  int made = 0;
  std::string trace;
  ObjectPool<Node> pool{home,
                        [this](Node& parent) -> Node& { return parent.AddChild(std::to_string(++made)); }};
};

TEST_F(ObjectPoolTest, HandsOutTheLastLiveViewAndTakesEachBackOnce) {
  pool.Init(3, Note("make"), Note("use"), Note("back"));
  EXPECT_EQ(std::exchange(trace, ""), "make1 back1 make2 back2 make3 back3 ");
  EXPECT_FALSE(home.Child(0).IsActiveSelf());

  // View 3 would be next, but it is destroyed behind the pool's back, so the pool must pass over
  // it and give view 2.
  home.Find("3")->Destroy();
  Step();
  Node& view = pool.UseObject();
  pool.RecycleObject(view);
  // Repeats the return on purpose. If it counted twice, view 2 would be handed out to two users at
  // once.
  pool.RecycleObject(view);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(pool.UseObject().IsActiveSelf());
  EXPECT_EQ(trace, "use2 back2 use2 use1 make4 use4 ");
}

TEST_F(ObjectPoolTest, OnlyAChangeOfParentResetsThePlacement) {
  // The view goes back and out again under the same parent, so its scale of 2 survives.
  pool.RecycleObject(pool.UseObject().SetScale(2).SetLocalPosition({5, 5}));
  Node& view = pool.UseObject(&home);
  EXPECT_EQ(view.Scale().x, 2);

  pool.RecycleObject(view);
  pool.UseObject(&TheStage().Root());
  EXPECT_EQ(view.Scale().x, 1);
  EXPECT_EQ(view.LocalPosition(), Vec2());
  pool.RecycleObject(view);
  EXPECT_EQ(view.Parent(), &home);
}

TEST_F(ObjectPoolTest, KeyedPoolsKnowOnlyTheirKinds) {
  ObjectsPool<int, Node> pools(
      home, [](int kind, Node& parent) -> Node& { return parent.AddChild(std::to_string(kind)); });
  pools.Init({{7, 1}, {8, 0}}, [&](int kind, Node&) { made += kind; });
  EXPECT_EQ(pools.UseObject(9), nullptr);
  pools.RecycleObject(8, pools.UseObject(8));
  EXPECT_EQ(pools.UseObject(8)->Name(), "8");
  // Init made one view of kind 7, and the first use of kind 8 made another: 7 + 8 = 15. The second
  // use of 8 took the returned view and added nothing.
  EXPECT_EQ(made, 15);
}

TEST_F(ObjectPoolTest, AComponentPoolGivesTheWantedPartOfItsViews) {
  struct View : Component {};
  auto& views = home.Add<MonoObjPool>();
  views.m_Parent = &home;
  views.m_Template = [](Node& parent) -> Component& { return parent.AddChild("view").Add<View>(); };
  views.Init(1, {}, {}, {}, false);
  EXPECT_TRUE(home.Child(0).IsActiveSelf());
  EXPECT_EQ(views.UseObject<View>(), home.Child(0).Get<View>());
}

}  // namespace
}  // namespace sumweave
