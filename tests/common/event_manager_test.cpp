/*
 * Covers the life of singletons and the delivery of events, which meet where a subscription ends
 * with its owner. A single typed test runs against both singleton bases. The event tests use plain
 * objects as owners and collect what the handlers hear in one string, so that order shows as well
 * as number.
 */
#include "common/event_manager.h"

#include "support/engine_test.h"

namespace sumweave {
namespace {

template <template <class> class Base>
struct Manager : Base<Manager<Base>> {
  void OnInit() override {
    ++setUps;
    // Asks for the instance and its set-up from within the set-up. This must neither build a
    // second object nor run OnInit again, or the count would pass 1.
    Manager::Instance().Init();
    EventManager::Instance().RegisterEvent("key", *this, &Manager::OnEvent);
  }
  void OnEvent() { ++events; }

  int setUps = 0;
  int events = 0;
};

template <class T>
using SingletonTest = EngineTest;
using Managers = testing::Types<Manager<Singleton>, Manager<MonoSingleton>>;
TYPED_TEST_SUITE(SingletonTest, Managers);

TYPED_TEST(SingletonTest, IsSetUpOnceAndEndsWithItsSubscriptions) {
  EXPECT_FALSE(TypeParam::CheckInstance());
  TypeParam& first = TypeParam::Instance();
  first.Init();
  EXPECT_EQ(first.setUps, 1);

  first.Destroy();
  EXPECT_FALSE(TypeParam::CheckInstance());
  TypeParam& second = TypeParam::Instance();
  // Nobody called RemoveEvent for the first instance, so its subscription must have gone with it.
  EventManager::Instance().TriggerEvent("key");
  EXPECT_EQ(first.events, 0);
  EXPECT_EQ(second.events, 1);

  this->Relaunch();
  EXPECT_FALSE(TypeParam::CheckInstance());
}

struct Conductor : MonoSingleton<Conductor> {};
using MonoSingletonTest = EngineTest;

TEST_F(MonoSingletonTest, ASecondCopyDestroysItself) {
  Conductor& first = Conductor::Instance();
  EXPECT_EQ(first.GetNode().Name(), "Conductor");
  // A handle turns false once its component is gone, so it can still be tested after the step,
  // unlike a reference.
  const Handle<Conductor> copy = TheStage().Root().AddChild("copy").Add<Conductor>();
  Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(&Conductor::Instance(), &first);
}

class EventManagerTest : public EngineTest {
 protected:
  EventManager& bus = EventManager::Instance();
  Object a, b;
  std::string heard;
};

TEST_F(EventManagerTest, RemovingTakesTheOwnersLatestSubscription) {
  bus.RegisterEvent("key", a, [&] { heard += "1"; });
  bus.RegisterEvent("key", b, [&](const EventInfo& info) { heard += info.Value.As<std::string>().value(); });
  bus.RegisterEvent("key", a, [&] { heard += "3"; });
  bus.TriggerEvent("key", "2");
  bus.RemoveEvent("key", a);
  bus.TriggerEvent("key", "2");
  EXPECT_EQ(heard, "12312");
}

TEST_F(EventManagerTest, ChangesDuringARaiseCountLaterButTheDeadAreSkipped) {
  auto doomed = std::make_unique<Object>();
  // The handler drops its own subscription and then goes on using its captures, so the callable
  // has to stay alive until it returns. In this first raise b is still heard, though removed, and
  // "new" has to wait for the second.
  bus.RegisterEvent("key", a, [&] {
    bus.RemoveEvent("key", a);
    bus.RemoveEvent("key", b);
    bus.RegisterEvent("key", a, [&] { heard += "new "; });
    doomed.reset();
  });
  bus.RegisterEvent("key", *doomed, [&] { heard += "dead "; });
  bus.RegisterEvent("key", b, [&] { heard += "old "; });
  bus.TriggerEvent("key");
  bus.TriggerEvent("key");
  EXPECT_EQ(heard, "old new ");
}

TEST_F(EventManagerTest, AListArrivesAsAListOnly) {
  EventInfo received;
  bus.RegisterEvent("key", a, [&](const EventInfo& info) { received = info; });
  bus.TriggerEvent("key", {1, true, Vec2{3, 4}});
  // Several values in braces fill the list and leave the single value empty. Each keeps its own
  // type and is read by an index from zero.
  EXPECT_FALSE(received.Value.HasValue());
  EXPECT_EQ(received.ValueList.Get<Vec2>(2), (Vec2{3, 4}));
}

}  // namespace
}  // namespace sumweave
