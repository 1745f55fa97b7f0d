#pragma once

#include <algorithm>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace sumweave::Nuvolo {

// At most one delayed call: starting it again replaces the call that is waiting.
class AdTimer : public Object {
 public:
  void Start(float seconds, Action action) {
    Cancel();
    m_IsPending = true;
    m_Call = CallAfter(*this, seconds, [this, action = std::move(action)] {
      m_IsPending = false;
      action();
    });
  }

  void Cancel() {
    if (std::exchange(m_IsPending, false)) m_Call.Stop();
  }

  bool IsPending() const { return m_IsPending; }

 private:
  RoutineHandle m_Call;
  bool m_IsPending = false;
};

// Waits 2, 4, 8... seconds after consecutive failures, up to a limit. However many loads fail, one retry
// waits.
class RetryTimer {
 public:
  void SetMaxExponent(int exponent) { m_MaxExponent = exponent; }

  void Schedule(Action retry) {
    retryAttempt = std::min(retryAttempt + 1, m_MaxExponent);
    m_Timer.Start(static_cast<float>(1 << retryAttempt), std::move(retry));
  }
  // The next failure counts as the first.
  void Reset() { retryAttempt = 0; }
  bool IsPending() const { return m_Timer.IsPending(); }

 private:
  AdTimer m_Timer;
  int m_MaxExponent = 6;
  int retryAttempt = 0;
};

}  // namespace sumweave::Nuvolo
