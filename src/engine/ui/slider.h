#pragma once

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

// Shows a value from 0 to a maximum by stretching `fill` over that share of its parent, from the left.
class Slider : public Component {
 public:
  // Any value above 0 shows at least `shortestFill` units, so that the fill's rounded ends keep their shape.
  explicit Slider(Node& fill, float shortestFill = 0) : m_Fill(fill), m_ShortestFill(shortestFill) {}

  float MaxValue() const { return m_MaxValue; }
  void SetMaxValue(float maxValue);
  float Value() const { return m_Value; }
  // Clamped to the range.
  void SetValue(float value);

 private:
  void OnCreate() override { SetValue(m_Value); }

  Node& m_Fill;
  float m_ShortestFill;
  float m_MaxValue = 1;
  float m_Value = 0;
};

Tween TweenSliderValue(Slider& slider, float to, float duration);

}  // namespace sumweave
