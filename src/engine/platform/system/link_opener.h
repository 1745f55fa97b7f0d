#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace sumweave {

// Hands links to the desktop's opener as its one argument, with no shell in between, and doesn't wait for it.
class LinkOpener {
 public:
  explicit LinkOpener(std::string program = "xdg-open") : m_Program(std::move(program)) {}

  // False for anything but a web, mail or file link, and when the opener can't be started.
  bool Open(const std::string& url);

 private:
  std::string m_Program;
  std::vector<pid_t> m_Children;
};

}  // namespace sumweave
