#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/core/tween.h"
#include "puzzle/game_mode.h"

namespace sumweave {

class ButtonTouchEffect;
class Label;
class PropBtn;

// The row of buttons under the tray. It decides nothing about the board.
class PropRegion : public Component {
 public:
  struct Callbacks {
    Action sort;
    Action undo;
    Action freeCoins;
    std::function<bool()> checkHint;
    Action hint;
  };

  void Init(Callbacks callbacks);
  // Hands the mode to the hint button.
  void UpdateGameMode(GameMode gameMode);
  void SetData();

  // The hint button hops now and then, until it is stopped.
  void PlayTipHint();
  void StopTipHint();

  Tween PlayCompleteAni(float time);
  Tween PlayOverAni(float time);

  // In the world.
  Vec2 GetFreeCoinsBtnPos() const;

  // Set by the template.
  ButtonTouchEffect* m_SortBtn = nullptr;
  ButtonTouchEffect* m_UndoBtn = nullptr;
  ButtonTouchEffect* m_FreeCoinsBtn = nullptr;
  Label* m_FreeCoinsText = nullptr;
  Node* m_HintRect = nullptr;
  PropBtn* m_HintBtn = nullptr;

 private:
  Tween HideAfter(const Tween& tween);

  Sequence m_TipHintAni;
};

// Adds the bar, filling `parent`, and beside it the target of the hints that fly in.
PropRegion& BuildPropRegion(Node& parent);

}  // namespace sumweave
