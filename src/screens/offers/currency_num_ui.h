#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "game/economy/consumable_type.h"

namespace sumweave {
namespace Kit {
struct PriceParts;
}

class ButtonTouchEffect;
class Image;
class Label;
struct EventInfo;
struct Sprite;

// The coin counter, which follows the wallet and catches the coins that fly in. The counters that are enabled
// form a stack, and only the newest is seen: one in a dialog stands in for the screen's until it closes.
class CurrencyNumUI : public Component {
 public:
  void SetActive(bool active);
  void UpdateBG(bool isBlack);
  void ShowNum();

  // Set by the template.
  Node* m_Content = nullptr;
  Image* m_BGImage = nullptr;
  std::array<const Sprite*, 2> m_BGSprites{};  // dark, light
  Image* m_CurrencyImage = nullptr;
  Label* m_NumText = nullptr;
  Node* m_FlyParent = nullptr;
  Node* m_CoinParticleObj = nullptr;
  CurrencyType m_Type = CurrencyType::Coin;
  bool m_HasAddAni = true;
  bool m_IsBlackBG = true;

 protected:
  void OnStart() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Show();
  void Hide();

  int GetShowNum() const;
  void UpdateNum(const EventInfo& info);
  void PlayNumAni(float time);
  void PlayAddCurrencyAni(const EventInfo& info);
  void PingPongIcon();

  Tween m_NumAni;
  Sequence m_PingPongAni;
};

// The coin counter with a "+", which offers coins for a video.
class CurrencyNumBtn : public CurrencyNumUI {
 public:
  ButtonTouchEffect* m_Btn = nullptr;

 private:
  void OnStart() override;
};

inline constexpr Vec2 kCoinCounterSize{290, 96};

// Each adds a counter, centred at `position` from `anchor`.
CurrencyNumUI& BuildCurrencyNumUI(Node& parent, Vec2 anchor, Vec2 position);
CurrencyNumBtn& BuildCurrencyNumBtn(Node& parent, Vec2 anchor, Vec2 position);
// A counter just above a dialog in which coins matter, given the dialog's body, which it moves down so that
// the two stand centred together. That leaves the daily game's hearts in sight above a dialog over that game.
CurrencyNumUI& AddDialogCoinCounter(Node& body);
// Marks a price on a button red while the wallet can't pay it.
void AddCoinPriceTag(const Kit::PriceParts& price);

}  // namespace sumweave
