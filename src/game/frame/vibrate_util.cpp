/*
 * Passes haptics to the device when the vibration setting allows, and turns numbers into haptic
 * types.
 */
#include "game/frame/vibrate_util.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "game/frame/status_manager.h"

namespace sumweave::VibrateUtil {
namespace {

struct Band {
  float upTo;
  HapticType type;
};
constexpr Band kBands[] = {{0, HapticType::Failure},
                           {0.2f, HapticType::Selection},
                           {0.4f, HapticType::LightImpact},
                           {0.6f, HapticType::MediumImpact},
                           {0.8f, HapticType::HeavyImpact}};

}  // namespace

void VibrateByType(HapticType type) {
  if (StatusManager::VibrateState()) TheDevice().Vibrate(type);
}

void Vibrate(int level) {
  // Clamped before the cast, so -3 gives type 0.
  VibrateByType(static_cast<HapticType>(std::clamp(level, 0, static_cast<int>(HapticType::HeavyImpact))));
}

HapticType GetFromValue(float val) {
  // The bands ascend and the first that fits wins: -0.3 has magnitude 0.3, past 0.2 but within
  // 0.4, so LightImpact.
  for (const Band& band : kBands) {
    if (std::abs(val) <= band.upTo) return band.type;
  }
  return HapticType::Failure;
}

}  // namespace sumweave::VibrateUtil
