/*
 * Answers the game's questions about the machine from the system's interface list and SDL's
 * haptics. Unless told to be offline, it looks up the network afresh at each call. The first
 * vibration opens a motor, which the destructor closes; a search that found none is kept as a
 * null, so it is not repeated.
 */
#include "engine/platform/system/system_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/log.h"
#include "engine/platform/owned.h"

namespace sumweave {
namespace {

struct Rumble {
  float strength;
  Uint32 milliseconds;
};

// In the order of HapticType.
constexpr Rumble kRumbles[] = {{0.2f, 15}, {0.5f, 90}, {0.7f, 130}, {0.9f, 200},
                               {0.3f, 20}, {0.6f, 40}, {1.0f, 80}};

SDL_Haptic* OpenMotor() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    // A motor that opens but refuses simple rumble is closed by its owner before the next is
    // tried.
    Owned<SDL_Haptic, SDL_HapticClose> motor(SDL_HapticOpen(i));
    if (motor && SDL_HapticRumbleInit(motor.get()) == 0) return motor.release();
  }
  return nullptr;
}

}  // namespace

SystemDevice::~SystemDevice() {
  if (m_Motor && *m_Motor) SDL_HapticClose(*m_Motor);
}

bool SystemDevice::IsOnline() const {
  ifaddrs* first = nullptr;
  if (m_IsOffline || getifaddrs(&first) != 0) return false;
  const Owned<ifaddrs, freeifaddrs> interfaces(first);
  for (const ifaddrs* it = first; it; it = it->ifa_next) {
    const bool hasAddress =
        it->ifa_addr && (it->ifa_addr->sa_family == AF_INET || it->ifa_addr->sa_family == AF_INET6);
    // Loopback runs without any network, so it proves nothing. Interfaces may also be listed with
    // a null address.
    if (hasAddress && (it->ifa_flags & IFF_RUNNING) && !(it->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

void SystemDevice::OpenUrl(const std::string& url) {
  if (!m_LinkOpener.Open(url)) LogWarning("The link {} could not be opened", url);
}

void SystemDevice::Vibrate(HapticType type) {
  if (!m_Motor) m_Motor = OpenMotor();
  const Rumble& rumble = kRumbles[static_cast<int>(type)];
  if (*m_Motor) SDL_HapticRumblePlay(*m_Motor, rumble.strength, rumble.milliseconds);
}

}  // namespace sumweave
