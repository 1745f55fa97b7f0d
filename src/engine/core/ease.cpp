/*
 * Maps time to progress with a few ease-in curves, from which Out and InOut derive the other
 * forms.
 */
#include "engine/core/ease.h"

#include <cmath>
#include <numbers>

namespace sumweave {
namespace {

// Gives a swing of a tenth of the way; the in-out form needs more for the same effect.
constexpr float kOvershoot = 1.70158f;
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// Negative until t passes 1.70158 / 2.70158, about 0.63, which makes the backward swing.
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
float WideBack(float t) { return t * t * ((kInOutOvershoot + 1) * t - kInOutOvershoot); }

// Runs the curve from its far end: Quad at 0.25 gives 1 - 0.5625 = 0.4375.
float Out(Curve in, float t) { return 1 - in(1 - t); }
// Fits the curve into the first half and its mirror image into the second: Quad at 0.75 gives 1 -
// 0.25 / 2 = 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
  // Answering the ends here keeps them exact despite rounding in the curves.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(WideBack, t);
  }
  return t;
}

}  // namespace sumweave
