#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "puzzle/game_mode.h"

namespace sumweave {

class ButtonTouchEffect;
class History;
class Image;
class Label;
class LevelRecord;
struct EventInfo;
struct Sprite;

// The bar above the board: the level's type, the lives of a daily challenge, and the timer with its pause
// button.
class MessageUI : public Component {
 public:
  void Init(Action timerAction);
  void UpdateGameMode(GameMode gameMode);
  void SetData(const History& history, const LevelRecord& record);
  // Starts the play timer.
  void GameStart();
  void UpdateErrorText(int remainNum);

  Tween PlayCompleteAni(float time);
  Tween PlayOverAni(float time);

  // Set by the template.
  Label* m_LevelTypeText = nullptr;
  Node* m_HeartGroupObj = nullptr;
  std::array<Image*, 3> m_HeartImages{};
  std::array<const Sprite*, 2> m_HeartSprites{};  // full, empty
  Label* m_TimerText = nullptr;
  ButtonTouchEffect* m_TimerBtn = nullptr;

 private:
  void UpdateTime(int seconds);
  void UpdateTimerState(const EventInfo& info);

  GameMode m_GameMode = GameMode::Main;
};

inline constexpr float kMessageBarHeight = 84;

// Adds the bar along the top edge of `parent`.
MessageUI& BuildMessageUI(Node& parent);

}  // namespace sumweave
