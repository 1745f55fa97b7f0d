#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace sumweave {

class Image;
class Label;

// Marks a coin price that the wallet can't pay: its patch turns red, so that a player sees before tapping
// that the offer is out of reach. It reads the price from its label and follows the wallet by itself, so the
// view that sets the price does nothing more, and the mark goes as soon as the coins are there.
class CoinPriceTag : public Component {
 public:
  static constexpr Color kShortColor = Color::Hex(0xC92B23, 0.9f);

  Image* m_Patch = nullptr;
  Label* m_PriceText = nullptr;

  bool IsShort() const { return m_IsShort.value_or(false); }

 private:
  void OnCreate() override { SetUpdating(true); }
  void OnUpdate(float deltaTime) override;
  // The wallet changes only in frames that something else asked for.
  double IdleSeconds() const override;

  std::optional<Color> m_PatchColor;  // read before the first mark
  std::optional<bool> m_IsShort;
};

}  // namespace sumweave
