/*
 * Links with a known scheme are passed to an opener program that runs in a session of its own.
 * Each started process is remembered, and a later Open collects those that have ended.
 */
#include "engine/platform/system/link_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace sumweave {
namespace {

constexpr const char* kSchemes[] = {"https://", "http://", "mailto:", "file:///"};

}  // namespace

bool LinkOpener::Open(const std::string& url) {
  // With WNOHANG, 0 means that the child still runs. Its id or an error means that there is
  // nothing left to wait for. Ended children stay zombies until this runs.
  std::erase_if(m_Children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
  // The match is by exact prefix, so a link can't start with a dash and be read as an option.
  if (std::ranges::none_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); }))
    return false;

  // The browser outlives the game, so it shares neither its terminal's interrupts nor the signals it ignores.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t allSignals;
  sigfillset(&allSignals);
  posix_spawnattr_setsigdefault(&attributes, &allSignals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

  std::string argument = url;
  char* const arguments[] = {m_Program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, m_Program.c_str(), nullptr, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  if (error == 0) m_Children.push_back(child);
  return error == 0;
}

}  // namespace sumweave
