#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "game/economy/consumable_type.h"
#include "puzzle/game_mode.h"

namespace sumweave {

class ButtonTouchEffect;
class Image;
class Label;

// The button of a prop. It shows how many the player holds or, with none left, the price of one. A tap uses
// one, buying it first if need be; a player who can't afford it is offered a video.
class PropBtn : public Component {
 public:
  // Nothing is spent unless `canUseFunc` agrees.
  void AddListener(PropType propType, std::function<bool()> canUseFunc, Action useAction);
  // Kept for the owner: the button itself works alike in every mode.
  void UpdateGameMode(GameMode gameMode) { m_GameMode = gameMode; }

  // Set by the template.
  ButtonTouchEffect* m_Btn = nullptr;
  Node* m_NumObj = nullptr;
  Label* m_NumText = nullptr;
  Node* m_PriceObj = nullptr;
  Image* m_BuyCurrencyImage = nullptr;
  Label* m_PriceText = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void UpdatePropUI();
  void PlayGainAni();
  void OnClickBtn();

  PropType m_PropType = PropType::Hint;
  GameMode m_GameMode = GameMode::Main;
  std::function<bool()> m_CanUseFunc;
  Action m_UseAction;
  std::optional<int> m_LastNum;  // the count that was shown last
  Sequence m_GainAni;
};

}  // namespace sumweave
