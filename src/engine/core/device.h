#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace sumweave {

// What stays the same throughout a launch.
struct DeviceFacts {
  std::string productName = "Sumweave";
  std::string appIdentifier = "org.example.sumweave";
  std::string appVersion = "1.0.0";
  std::string deviceName;
  std::string operatingSystem;
  std::string language = "en";   // ISO 639-1, lower case
  std::string country;           // ISO 3166-1, upper case; empty when unknown
  Vec2Int screenSize{540, 960};  // pixels
  int safeAreaTopInset = 0;      // pixels at the top that a notch may cover
  int safeAreaBottomInset = 0;   // likewise at the bottom
  int refreshRate = 60;
};

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceFacts& Facts() const = 0;
  virtual bool IsOnline() const = 0;
  // Hands a web or mail link to the system's default handler.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Vibrate(HapticType type) = 0;
};

}  // namespace sumweave
