#pragma once

#include "engine/core/device.h"

// The one door to the device's haptics. Nothing plays while the vibration setting is off.
namespace sumweave::VibrateUtil {

void VibrateByType(HapticType type);
// The type of that number, or the nearest one.
void Vibrate(int level);
// A type by the magnitude of `val`, from the lightest just above 0 to the strongest above 0.8.
HapticType GetFromValue(float val);

}  // namespace sumweave::VibrateUtil
