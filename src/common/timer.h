#pragma once

#include "engine/core/component.h"

namespace sumweave {
namespace Ostrel::Utils {

// Counts a duration of game time down while its node is active, and can repeat.
class Timer : public Component {
 public:
  static constexpr int kForever = -1;

  // Prepares `loop` runs, at least one, without starting. With `needDestroy` the component removes itself
  // after the last.
  void SetTimer(float time, Action onComplete, int loop = 1, bool needDestroy = false);
  // Lengthens the run or, when negative, shortens it.
  void AddTime(float time);
  void SetMaxTime(float maxTime) { m_MaxTime = maxTime; }

  // A run with no time left completes inside the call; if it repeats for ever, then once in each frame.
  void Play(float usedTime = 0);
  // Ends the run without completing it.
  void Stop();
  void Pause() { SetCounting(m_IsRunning, true); }
  void Resume() { SetCounting(m_IsRunning, false); }

  float MaxTime() const { return m_MaxTime; }
  float UsedTime() const { return m_UsedTime; }
  float RemainTime() const { return m_MaxTime - m_UsedTime; }
  bool IsPlay() const { return m_IsPlay; }
  bool IsPause() const { return m_IsPause; }
  int Loop() const { return m_Loop; }

 private:
  void OnUpdate(float deltaTime) override;
  double IdleSeconds() const override { return RemainTime(); }
  void SetCounting(bool isRunning, bool isPause);
  void CompleteDueRuns();

  Action m_OnComplete;
  float m_MaxTime = 0;
  float m_UsedTime = 0;
  int m_Loop = 1;
  bool m_NeedDestory = false;
  bool m_IsPlay = false;
  bool m_IsPause = false;
  bool m_IsRunning = false;  // outlasts m_IsPlay when SetTimer is called during a run
  unsigned m_RunId = 0;      // changes with every Play and Stop
};

}  // namespace Ostrel::Utils

using Ostrel::Utils::Timer;

}  // namespace sumweave
