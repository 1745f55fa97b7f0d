#pragma once

#include <optional>

#include "engine/core/device.h"
#include "engine/platform/system/link_opener.h"

struct _SDL_Haptic;

namespace sumweave {

// The machine that the game runs on.
class SystemDevice : public Device {
 public:
  // With `isOffline` it reports no network, whatever there is.
  SystemDevice(DeviceFacts facts, bool isOffline) : m_Facts(std::move(facts)), m_IsOffline(isOffline) {}
  SystemDevice(const SystemDevice&) = delete;
  SystemDevice& operator=(const SystemDevice&) = delete;
  ~SystemDevice() override;

  const DeviceFacts& Facts() const override { return m_Facts; }
  bool IsOnline() const override;
  void OpenUrl(const std::string& url) override;
  // Does nothing on a machine without a rumble motor.
  void Vibrate(HapticType type) override;

 private:
  DeviceFacts m_Facts;
  bool m_IsOffline;
  LinkOpener m_LinkOpener;
  std::optional<_SDL_Haptic*> m_Motor;  // looked for on first use; null when there is none
};

}  // namespace sumweave
