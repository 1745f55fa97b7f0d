#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/system/system_clock.h"

// The outside world as the driver makes it up.
namespace sumweave {

// A manual clock in the machine's time zone.
class VirtualClock : public ManualClock {
 public:
  using LocalTime = std::chrono::local_seconds;

  // With no time, it starts at the real one.
  explicit VirtualClock(std::optional<LocalTime> start);

  std::chrono::seconds UtcOffset(std::chrono::sys_seconds instant) const override {
    return m_SystemClock.UtcOffset(instant);
  }
  // What time it really is. Unlike Now, it is not affected by setting the device's clock.
  UtcTime TrueNow() const;

 private:
  SystemClock m_SystemClock;
  UtcTime m_TrueStart;
};

class VirtualDevice : public Device {
 public:
  const DeviceFacts& Facts() const override { return facts; }
  bool IsOnline() const override { return isOnline; }
  void OpenUrl(const std::string& url) override { links.push_back(url); }
  void Vibrate(HapticType) override {}

  DeviceFacts facts;
  bool isOnline = true;
  std::vector<std::string> links;  // opened so far
};

// Answers every request in the next frame with nothing but the date or, while the device is offline, fails
// it.
class VirtualNetwork : public HttpClient {
 public:
  VirtualNetwork(const VirtualClock& clock, const Device& device) : m_Clock(clock), m_Device(device) {}

  RequestId Send(const HttpRequest& request, Callback done) override;
  void Abort(RequestId id) override { m_Pending.erase(id); }
  void Poll() override;
  bool IsBusy() const override { return !m_Pending.empty(); }

 private:
  HttpResponse Answer() const;

  const VirtualClock& m_Clock;
  const Device& m_Device;
  std::map<RequestId, Callback> m_Pending;
  RequestId m_NextId = 1;
};

// Every clip is over as soon as it has begun.
class SilentAudio : public AudioOutput {
 public:
  std::optional<ClipId> Load(const std::filesystem::path& file) override;
  float Length(ClipId) const override { return 0; }
  void Play(int, ClipId, bool) override {}
  void Stop(int) override {}
  void SetPaused(int, bool) override {}
  void SetVolume(int, float) override {}
  bool IsPlaying(int) const override { return false; }
};

}  // namespace sumweave
