/*
 * Adds up elapsed time as a double and reports it through two callbacks, one per step and one per
 * new whole second. SetState turns updating on only while playing and not paused.
 */
#include "common/forward_timer.h"

#include <climits>
#include <cmath>

namespace sumweave {

void ForwardTimer::SetTimer(std::function<void(float)> updateAction, std::function<void(int)> showAction) {
  m_UpdateAction = std::move(updateAction);
  m_ShowAction = std::move(showAction);
}

void ForwardTimer::Play(float time) {
  m_UseTime = time;
  m_ShowTime = WholeSeconds();
  SetState(true, false);
  Call(m_UpdateAction, UseTime());
  Call(m_ShowAction, m_ShowTime);
}

void ForwardTimer::Stop() { SetState(false, false); }
void ForwardTimer::Pause() { SetState(m_IsPlay, true); }
void ForwardTimer::Resume() { SetState(m_IsPlay, false); }

void ForwardTimer::AddTime(float time) {
  m_UseTime += time;
  Call(m_UpdateAction, UseTime());
  if (!m_ShowAction || WholeSeconds() <= m_ShowTime) return;
  m_ShowTime = WholeSeconds();
  Call(m_ShowAction, m_ShowTime);
}

// At 2.25 this gives 0.75, and exactly on a second a full 1.
double ForwardTimer::IdleSeconds() const { return std::floor(m_UseTime) + 1 - m_UseTime; }

void ForwardTimer::SetState(bool isPlay, bool isPause) {
  m_IsPlay = isPlay;
  m_IsPause = isPause;
  SetUpdating(isPlay && !isPause);
}

// Casting a double outside int's range is undefined, so such a time gives INT_MIN, which AddTime
// never takes for a new second.
int ForwardTimer::WholeSeconds() const {
  const double seconds = std::floor(m_UseTime);
  return std::abs(seconds) <= INT_MAX ? static_cast<int>(seconds) : INT_MIN;
}

}  // namespace sumweave
