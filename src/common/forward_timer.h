#pragma once

#include <functional>

#include "engine/core/component.h"

namespace sumweave {

// Counts game time upwards while its node is active.
class ForwardTimer : public Component {
 public:
  // `updateAction` hears the time after every step. `showAction` hears each new whole second, but only the
  // latest when one step passes several. Either may be empty.
  void SetTimer(std::function<void(float)> updateAction, std::function<void(int)> showAction);

  // Counts on from `time`, which both actions hear at once.
  void Play(float time = 0);
  void Stop();
  void Pause();
  void Resume();
  // One step, which counts even while the timer is paused or stopped.
  void AddTime(float time);

  float UseTime() const { return static_cast<float>(m_UseTime); }
  int ShowTime() const { return m_ShowTime; }
  bool IsPlay() const { return m_IsPlay; }
  bool IsPause() const { return m_IsPause; }

 private:
  void OnUpdate(float deltaTime) override { AddTime(deltaTime); }
  double IdleSeconds() const override;
  void SetState(bool isPlay, bool isPause);
  int WholeSeconds() const;

  std::function<void(float)> m_UpdateAction;
  std::function<void(int)> m_ShowAction;
  // After a few days a float would be too coarse to take in a frame, and the count would stall.
  double m_UseTime = 0;
  int m_ShowTime = 0;
  bool m_IsPlay = false;
  bool m_IsPause = false;
};

}  // namespace sumweave
