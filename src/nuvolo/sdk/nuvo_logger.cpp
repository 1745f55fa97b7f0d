/*
 * Prefixes the publisher layer's messages and hands them to the engine's log. The public overloads
 * differ just in level and tag, and all pass through Write, which reads the stored switch at each
 * message.
 */
#include "nuvolo/sdk/nuvo_logger.h"

#include "engine/core/engine.h"

namespace sumweave::NuvoLogger {
namespace {

// Tag "NuvoloSdk" and message "Analytics started" give "[NVLog] [NuvoloSdk] Analytics started ",
// with the trailing space.
void Write(LogLevel level, std::optional<std::string_view> tag, std::string_view message) {
  if (!IsVerboseLoggingEnabled()) return;
  WriteLog(level, tag ? fmt::format("[{}] [{}] {} ", SdkTag, *tag, message)
                      : fmt::format("[{}] {} ", SdkTag, message));
}

}  // namespace

bool IsVerboseLoggingEnabled() { return Prefs().GetInt(KeyVerboseLoggingEnabled) == 1; }
void SetVerboseLogging(bool enabled) { Prefs().SetInt(KeyVerboseLoggingEnabled, enabled ? 1 : 0); }

void Log(std::string_view message) { Write(LogLevel::Info, std::nullopt, message); }
void Log(std::string_view tag, std::string_view message) { Write(LogLevel::Info, tag, message); }
void LogError(std::string_view message) { Write(LogLevel::Error, std::nullopt, message); }
void LogError(std::string_view tag, std::string_view message) { Write(LogLevel::Error, tag, message); }

}  // namespace sumweave::NuvoLogger
