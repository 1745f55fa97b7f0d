/*
 * Steps the engine's clock by chosen amounts and checks where tweens and sequences have put a
 * node, which callbacks have fired and how long the loop says it may sleep. Most moves are linear,
 * so an expected X can be read off the time, and callbacks add letters to one string, so their
 * order is compared as a word. A sequence plays on after the handle that built it is gone, so many
 * tests keep none. The last test plays one hop twice, at every tick and then only when the loop
 * would wake, and compares the two.
 */
#include "engine/core/tween.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/stage.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

class TweenTest : public EngineTest {
 protected:
  Action Note(char letter) {
    return [this, letter] { trace += letter; };
  }
  void ExpectSleepsUntilAHopNextChanges(bool isNested);
  Tween MoveTo(float x, float duration) { return TweenAnchoredX(node, x, duration).SetEase(Ease::Linear); }
  float X() const { return node.AnchoredPosition().x; }

  std::string trace;
  Node& node = TheStage().Root().AddChild("node");
};

// InQuad, for one, is 0.25 * 0.25 = 0.0625. The Back curves leave the range 0 to 1, hence the
// negative values.
TEST(EaseTest, CurvesHaveTheirKnownValuesAtAQuarter) {
  const std::pair<Ease, float> cases[] = {
      {Ease::InSine, 0.0761f},   {Ease::OutSine, 0.3827f},    {Ease::InOutSine, 0.1464f},
      {Ease::InQuad, 0.0625f},   {Ease::OutQuad, 0.4375f},    {Ease::InCubic, 0.0156f},
      {Ease::OutCubic, 0.5781f}, {Ease::InOutCubic, 0.0625f}, {Ease::InBack, -0.0641f},
      {Ease::OutBack, 0.8174f},  {Ease::InOutBack, -0.0997f}};
  for (const auto& [ease, value] : cases) EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-4) << int(ease);
}

TEST_F(TweenTest, StartValuesAreReadWhenEachTweenStartsEvenOnAHiddenNode) {
  node.SetActive(false);
  Sequence(node)
      .Append(MoveTo(100, 1))
      .AppendCallback([&] {
        node.SetAnchoredPosition({200, 0});
      })
      .Append(TweenAnchoredX(node, 300, 1))
      .Join(TweenAlpha(node, 0, 0.5f));
  // Half a second into the second move its default ease is at 0.75, so X is 200 + 0.75 * 100 =
  // 275. A start read while the sequence was being built would have been 0 and given 225.
  Step(1.5);
  EXPECT_FLOAT_EQ(X(), 275);
  EXPECT_EQ(node.Alpha(), 0);
}

// The 10 second frame passes every callback at once, and they must still come in the order of
// their times: b at 0.1, c at 0.3, d and the inner end e at 0.5, then f, g and h at 1.
TEST_F(TweenTest, CallbacksFireInTimeOrderHoweverLongTheFrame) {
  for (double frame : {kFrame, 10.0}) {
    trace.clear();
    Sequence inner(node);
    inner.InsertCallback(0.1f, Note('b')).InsertCallback(0.5f, Note('d')).OnComplete(Note('e'));
    Sequence(node)
        .Append(MoveTo(100, 1).OnComplete(Note('f')))
        .Join(inner)
        .AppendCallback(Note('g'))
        .InsertCallback(0.3f, Note('c'))
        .OnStart(Note('a'))
        .OnComplete(Note('h'));
    Wait(1, frame);
    EXPECT_EQ(trace, "abcdefgh");
  }
}

TEST_F(TweenTest, KillingFromInsideSilencesTheRest) {
  Sequence outer(node);
  Sequence inner(node);
  // The restart drops what `outer` held, `inner` included, while `inner` is in the middle of its
  // own callback. So x, the move to 20 and y never come, though the one long step covers their
  // times.
  inner.Append(MoveTo(10, 1)).AppendCallback([&] { outer.Restart(node).AppendCallback(Note('n')); });
  inner.AppendCallback(Note('x')).Append(MoveTo(20, 1));
  outer.Append(inner).OnComplete(Note('y'));
  Step(5);
  EXPECT_EQ(trace, "n");
  EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, OneMadeDuringAFrameTakesOnlyItsOpeningPose) {
  CallAfter(node, 1, [&] {
    // The callback at time 0 runs in the frame that makes the sequence, but the move after it gets
    // none of that frame's second, so X stays at 50. An empty sequence completes at once.
    Sequence(node).AppendCallback([&] { node.SetAnchoredPosition({50, 0}); }).Append(MoveTo(100, 0.5f));
    Sequence(node).OnComplete(Note('e'));
  });
  Step(1);
  EXPECT_EQ(X(), 50);
  EXPECT_EQ(trace, "e");
}

TEST_F(TweenTest, LoopsRewindAndRepeatTheirCallbacks) {
  Sequence(node)
      .Append(MoveTo(100, 1))
      .AppendCallback(Note('l'))
      .SetLoops(3)
      .SetDelay(1)
      .OnComplete(Note('c'));
  // The delay counts once, not in each round: 1 + 2 rounds + 0.25 leaves the third round a quarter
  // done, with X at 25 and two callbacks fired.
  Step(3.25);
  EXPECT_FLOAT_EQ(X(), 25);
  EXPECT_EQ(trace, "ll");
  Step(9);
  EXPECT_EQ(X(), 100);
  EXPECT_EQ(trace, "lllc");
}

TEST_F(TweenTest, AnEaseBendsTheWholeSequence) {
  Sequence sequence(node);
  sequence.Append(MoveTo(100, 1)).Append(MoveTo(200, 1)).SetEase(Ease::InQuad).OnComplete(Note('c'));
  // Halfway through the 2 seconds InQuad gives 0.25, which is 0.5 seconds into the sequence and
  // half of the first move.
  Step(1);
  EXPECT_FLOAT_EQ(X(), 50);
  sequence.Complete();
  Wait(2);
  EXPECT_EQ(X(), 200);
  EXPECT_EQ(trace, "c");
}

TEST_F(TweenTest, ASequenceOutlivesOneOfItsTargets) {
  Node& other = node.AddChild("other");
  Sequence(node).Append(TweenScale(other, 2.0f, 1)).Append(TweenAlpha(other, 0, 1)).OnComplete(Note('c'));
  Wait(0.5);
  // Destroyed in the middle of its scale tween and before its alpha tween starts. Both keep their
  // time in the sequence, so the end still comes at 2 seconds.
  other.Destroy();
  Wait(1.5);
  EXPECT_EQ(trace, "c");
}

TEST_F(TweenTest, TheLoopMaySleepThroughIntervalsAndHiddenMotion) {
  Sequence(node).AppendInterval(2).Append(MoveTo(100, 1));
  Step(0.5);
  EXPECT_NEAR(engine->IdleSeconds(), 1.5, 1e-6);
  Step(1.75);
  EXPECT_EQ(engine->IdleSeconds(), 0);
  node.SetActive(false);
  // The move has run for 0.25 of its second. Hidden, it needs no frame until it ends 0.75 seconds
  // later.
  EXPECT_NEAR(engine->IdleSeconds(), 0.75, 1e-6);
}

// A loop that rests between its moves, as a pulse does, holds its value through the rest with nothing to
// draw.
TEST_F(TweenTest, TheLoopMaySleepWhileATweenHoldsItsValue) {
  Sequence loop(node);
  const auto turn = [this](float degrees) { node.SetRotation(degrees); };
  // A round lasts 4 seconds: a move, 2 seconds at 100 and 1 second of an unchanging rotation. At
  // 1.5 the hold has 1.5 left, at 3.5 the rotation has 0.5 left, and at 4.25 the next round is
  // moving again from 0.
  loop.Append(MoveTo(100, 1)).Append(MoveTo(100, 2)).Append(TweenValue(node, 0.0f, 0.0f, 1, turn));
  loop.SetLoops(Tween::kForever);
  Step(0.5);
  EXPECT_EQ(engine->IdleSeconds(), 0);
  Step(1);
  EXPECT_NEAR(engine->IdleSeconds(), 1.5, 1e-6);
  Step(2);
  EXPECT_NEAR(engine->IdleSeconds(), 0.5, 1e-6);
  Step(0.75);
  EXPECT_EQ(engine->IdleSeconds(), 0);
  EXPECT_FLOAT_EQ(X(), 25);
}

// A hop shown on whole units, as the hint button's is on whole pixels. The loop sleeps until the frame in
// which its place next changes, and each frame that runs shows what a frame at every tick would show then.
// Besides those, only the frames that start the hop and each round of it run, whether its moves are the
// loop's own or those of a sequence nested in it, whose end comes before the rest.
TEST_F(TweenTest, TheLoopSleepsUntilAPlacedValueNextChanges) {
  for (const bool isNested : {false, true}) {
    SCOPED_TRACE(isNested ? "nested" : "the loop's own");
    ExpectSleepsUntilAHopNextChanges(isNested);
  }
}

void TweenTest::ExpectSleepsUntilAHopNextChanges(bool isNested) {
  constexpr double kTick = 1.0 / 120;
  // 0.4 + 0.1 + 0.1 + 0.5 = 1.1 seconds, at 120 ticks a second.
  constexpr int kTicksARound = 132;
  constexpr int kTicks = 2 * kTicksARound;
  engine->SetTargetFrameRate(120);
  const auto whole = [](Vec2 at) { return Vec2{std::round(at.x), std::round(at.y)}; };
  const auto hop = [&](Node& target) {
    const auto get = [&target] { return target.AnchoredPosition(); };
    const auto set = [&target](Vec2 at) { target.SetAnchoredPosition(at); };
    const auto move = [&](Vec2 from, Vec2 to, double duration) {
      return TweenPlacedValue(target, from, to, duration, whole, get, set);
    };
    Sequence loop(target);
    // When not nested, `moves` is a copy of the handle `loop`, and what is appended through it
    // must land in the loop itself.
    Sequence moves = isNested ? Sequence(target) : loop;
    moves.Append(move({}, {0, 12}, 0.4).SetEase(Ease::InOutSine))
        .Append(move({0, 12}, {0, 12}, 0.1))
        .Append(move({0, 12}, {}, 0.1).SetEase(Ease::InOutSine));
    if (isNested) loop.Append(moves);
    loop.AppendInterval(0.5).SetLoops(Tween::kForever);
  };

  Node& everyTick = node.AddChild("every tick");
  hop(everyTick);
  std::vector<float> shown;
  // Entry n is what shows after n ticks, so there is one more entry than there are ticks.
  for (int tick = 0; tick <= kTicks; ++tick) {
    shown.push_back(everyTick.AnchoredPosition().y);
    Step(kTick);
  }
  everyTick.Destroy();

  Node& asTheLoop = node.AddChild("as the loop");
  hop(asTheLoop);
  int frames = 0;
  for (int tick = 0; tick < kTicks; ++frames) {
    // The small addition keeps a whole number of ticks from being floored to one less by rounding
    // error. An idle time of 0 still means going on to the next tick.
    const int slept = std::max(static_cast<int>(std::floor(engine->IdleSeconds() / kTick + 1e-9)), 1);
    for (int skipped = 1; skipped < slept && tick + skipped <= kTicks; ++skipped) {
      ASSERT_EQ(shown[tick + skipped], shown[tick]) << "slept through a change at tick " << tick + skipped;
    }
    Step(slept * kTick);
    tick += slept;
    // A sleep may end past the last recorded tick, where `shown` has no entry to compare with.
    if (tick > kTicks) break;
    ASSERT_EQ(asTheLoop.AnchoredPosition().y, shown[tick]) << "at tick " << tick;
    if (shown[tick] == shown[tick - slept]) {
      EXPECT_TRUE(tick == 1 || tick % kTicksARound == 0) << "a frame that changes nothing at tick " << tick;
    }
  }
  EXPECT_LT(frames, kTicks / 3);
  asTheLoop.Destroy();
}

}  // namespace
}  // namespace sumweave
