/*
 * Adds up frame time and calls back when a run is full. Play and OnUpdate both end in
 * CompleteDueRuns, which repeats or ends the run, and SetCounting alone decides whether updates
 * arrive.
 */
#include "common/timer.h"

#include <algorithm>

namespace sumweave::Ostrel::Utils {

void Timer::SetTimer(float time, Action onComplete, int loop, bool needDestroy) {
  m_MaxTime = std::max(time, 0.0f);
  m_OnComplete = std::move(onComplete);
  m_Loop = loop;
  m_NeedDestory = needDestroy;
  m_UsedTime = 0;
  m_IsPlay = false;
  // Clears a pause but leaves m_IsRunning as it was, so a timer that was running counts on from
  // zero with the new settings.
  Resume();
}

void Timer::AddTime(float time) { m_MaxTime = std::max(m_MaxTime + time, 0.0f); }

void Timer::Play(float usedTime) {
  // Lets CompleteDueRuns notice that its callback has called Play.
  ++m_RunId;
  m_UsedTime = std::max(std::min(usedTime, m_MaxTime), 0.0f);
  m_IsPlay = true;
  SetCounting(true, false);
  CompleteDueRuns();
}

void Timer::Stop() {
  ++m_RunId;
  m_IsPlay = false;
  SetCounting(false, m_IsPause);
}

void Timer::OnUpdate(float deltaTime) {
  m_UsedTime += deltaTime;
  CompleteDueRuns();
}

void Timer::SetCounting(bool isRunning, bool isPause) {
  m_IsRunning = isRunning;
  m_IsPause = isPause;
  SetUpdating(isRunning && !isPause);
}

void Timer::CompleteDueRuns() {
  while (m_UsedTime >= m_MaxTime) {
    const unsigned runId = m_RunId;
    Call(m_OnComplete);
    // A callback that has stopped or restarted the timer has the last word.
    if (runId != m_RunId || !IsAlive()) return;

    // With m_Loop at 2, the first completion leaves 1 and restarts, the second leaves 0 and ends.
    if (m_Loop > 0) --m_Loop;
    if (m_Loop <= 0 && m_Loop != kForever) {
      m_UsedTime = m_MaxTime;
      Stop();
      if (m_NeedDestory) Remove();
      return;
    }
    m_UsedTime = 0;
    m_IsPlay = true;
    Resume();
    if (m_Loop == kForever) return;
  }
}

}  // namespace sumweave::Ostrel::Utils
