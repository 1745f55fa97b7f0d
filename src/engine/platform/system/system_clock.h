#pragma once

#include "engine/core/clock.h"

namespace sumweave {

// The machine's clocks, and the zone that `TZ` names.
class SystemClock : public Clock {
 public:
  SystemClock();

  UtcTime Now() const override;
  double RealSeconds() const override;
  std::chrono::seconds UtcOffset(std::chrono::sys_seconds instant) const override;
};

}  // namespace sumweave
