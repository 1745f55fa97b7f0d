#pragma once

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

class Label;

// The coins and hats of a solved level, which pop up over the board and send the coins to the counter.
class CoinRewardUI : public Component {
 public:
  // Seconds by which the pop-up lingers as it fades.
  static constexpr float AddTime = 1;

  // Hides itself afterwards. Without hats there is no hat row.
  void Show(int coinNum, int hatNum);
  void Hide();

  // Set by the template.
  Node* m_Content = nullptr;
  Node* m_CoinContent = nullptr;
  Label* m_CoinNumText = nullptr;
  Node* m_HatContent = nullptr;
  Label* m_HatNumText = nullptr;

 private:
  Sequence m_Ani;
};

// Adds the pop-up, hidden, centred at `position` from the centre of `parent`. It is up to 150 high, and rises
// by 140.
CoinRewardUI& BuildCoinRewardUI(Node& parent, Vec2 position);

}  // namespace sumweave
