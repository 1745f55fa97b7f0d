/*
 * Passes a log line to the host's sink or, failing that, to standard error.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/engine.h"

namespace sumweave {

void WriteLog(LogLevel level, std::string_view line) {
  if (Engine::Exists() && Engine::Get().GetHost().log) return Engine::Get().GetHost().log(level, line);

  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  // A string_view need not end in a null, so its length is given.
  std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()),
               line.data());
}

}  // namespace sumweave
