/*
 * Plays the flight of one coin as a single sequence: it bursts out to a random point, then swells
 * and shrinks while it curves to the centre of its parent.
 */
#include "screens/offers/coin_fly_item.h"

#include "common/extension_method_motix.h"
#include "screens/offers/counter_util.h"

namespace sumweave {
namespace {

// The burst, the swell and the shrinking.
constexpr float Time1 = Frames(15);
constexpr float Time2 = Frames(17);
// With the other two this makes up TotalTime: 15 + 17 + 27 = 59 frames.
constexpr float Time3 = Frames(27);
constexpr float WaitPingPongTime = Frames(57);
constexpr float kBurstReach = 140;

}  // namespace

void CoinFlyItem::Play(Vec2 startPos, Action doneAction) {
  Node& coin = GetNode().SetWorldPosition(startPos).SetScale(0);
  const Vec2 burst = CounterUtil::Scatter(coin.AnchoredPosition(), kBurstReach);
  // Runs beside the swell and the shrinking, for 59 - 15 = 44 frames. A burst to (100, 50) gives
  // the control points (80, 50) and (0, 10) on the way to (0, 0).
  Tween flight = ExtensionMethodMotix::DOAnchorBezierPath(coin, burst, {burst.x * 0.8f, burst.y},
                                                          {0, burst.y / 5}, {}, TotalTime - Time1);
  Sequence(*this)
      .Append(TweenAnchoredPosition(coin, burst, Time1))
      .Join(TweenScale(coin, 0.92f, Time1))
      .Append(TweenScale(coin, 1, Time2))
      .Append(TweenScale(coin, 0.8f, Time3))
      .Insert(Time1, flight.SetEase(Ease::InQuad))
      .InsertCallback(WaitPingPongTime, std::move(doneAction))
      .SetEase(Ease::InCubic)
      .OnComplete([&coin] { coin.Destroy(); });
}

}  // namespace sumweave
