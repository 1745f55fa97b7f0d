#include "engine/platform/system/system_clock.h"

#include <ctime>

namespace sumweave {

using namespace std::chrono;

SystemClock::SystemClock() { tzset(); }

UtcTime SystemClock::Now() const { return floor<microseconds>(system_clock::now()); }

double SystemClock::RealSeconds() const {
  // Unlike the steady clock, this one goes on while the machine is suspended.
  timespec time{};
  clock_gettime(CLOCK_BOOTTIME, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

seconds SystemClock::UtcOffset(sys_seconds instant) const {
  const std::time_t time = instant.time_since_epoch().count();
  std::tm local{};
  return seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

}  // namespace sumweave
