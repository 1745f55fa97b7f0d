#pragma once

namespace sumweave {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
};

// The progress at time `t`, exactly 0 at 0 and 1 at 1. In between, the Back eases go beyond that range.
float Evaluate(Ease ease, float t);

}  // namespace sumweave
