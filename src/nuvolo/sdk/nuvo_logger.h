#pragma once

#include <string_view>

// The publisher layer's log. It writes nothing, not even errors, unless verbose logging is on.
namespace sumweave::NuvoLogger {

inline constexpr char SdkTag[] = "NVLog";
inline constexpr char KeyVerboseLoggingEnabled[] = "com.nuvolo.verbose_logging_enabled";

bool IsVerboseLoggingEnabled();
void SetVerboseLogging(bool enabled);

void Log(std::string_view message);
void Log(std::string_view tag, std::string_view message);
void LogError(std::string_view message);
void LogError(std::string_view tag, std::string_view message);

}  // namespace sumweave::NuvoLogger
