/*
 * Keeps a value between 0 and its maximum and turns each change into the fill's anchors and
 * offsets.
 */
#include "engine/ui/slider.h"

#include "engine/core/node.h"

namespace sumweave {

void Slider::SetMaxValue(float maxValue) {
  m_MaxValue = std::max(maxValue, 0.0f);
  SetValue(m_Value);
}

void Slider::SetValue(float value) {
  m_Value = std::clamp(value, 0.0f, m_MaxValue);
  const float share = m_MaxValue > 0 ? m_Value / m_MaxValue : 0;
  // At a quarter, with a shortest fill of 20, the right offset adds 15; at full it adds none.
  m_Fill.SetActive(share > 0)
      .SetAnchors({0, 0}, {share, 1})
      .SetOffsets({}, {m_ShortestFill * (1 - share), 0});
}

Tween TweenSliderValue(Slider& slider, float to, float duration) {
  return TweenProperty(
      slider, [&slider] { return slider.Value(); }, [&slider](float value) { slider.SetValue(value); }, to,
      duration);
}

}  // namespace sumweave
