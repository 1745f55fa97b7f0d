#pragma once

#include <functional>

// The publisher layer's debug switch, and a start-up order for games that have none of their own.
namespace sumweave::Nuvolo::NuvoloSdk {

inline constexpr char TAG[] = "NuvoloSdk";

bool IsDebugMode();
// Verbose logging follows the debug mode.
void SetDebugMode(bool isDebugMode);

// Starts analytics, then attribution, remote configuration and the consent flow, whose success runs the
// callback.
void Initialize(bool isDebugMode, std::function<void()> completeCallback);

}  // namespace sumweave::Nuvolo::NuvoloSdk
