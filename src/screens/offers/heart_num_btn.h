#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "game/economy/consumable_type.h"

namespace sumweave {

class ButtonTouchEffect;
class Image;
class Label;
struct EventInfo;
struct Sprite;

// The ticket counter. It follows the wallet, catches the tickets that fly in, can show the time to the next
// one, and opens the ticket offer.
class HeartNumBtn : public Component {
 public:
  static constexpr Vec2 kSize{250, 80};

  // Only a counter that can be tapped shows its "+".
  void SetClickEnable(bool isEnable);

  // Set by the template.
  Image* m_BGImage = nullptr;
  std::array<const Sprite*, 2> m_BGSprites{};  // dark, light
  Image* m_HeartImage = nullptr;
  Label* m_NumText = nullptr;
  Node* m_AddObj = nullptr;
  ButtonTouchEffect* m_Btn = nullptr;
  Node* m_CDObj = nullptr;
  Label* m_CDText = nullptr;
  Node* m_FlyParent = nullptr;
  HeartType m_Type = HeartType::Ticket;
  bool m_HasClick = true;
  bool m_HasAddAni = true;
  bool m_IsBlackBG = true;
  bool m_ShowCD = false;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  int GetShowNum() const;
  void UpdateUI();
  void UpdateCDUI();
  void UpdateNum(const EventInfo& info);
  void PlayNumAni();
  void PlayAddAni(const EventInfo& info);
  void PlayFlyAni(Vec2 startPos);

  Tween m_NumAni;
};

struct HeartCounterOptions {
  bool hasClick = true;
  bool isBlackBG = true;
  bool showCD = false;  // on a tag that hangs 44 below the counter
};

// Adds a counter, centred at `position` from `anchor`.
HeartNumBtn& BuildHeartNumBtn(Node& parent, Vec2 anchor, Vec2 position,
                              const HeartCounterOptions& options = {});

}  // namespace sumweave
