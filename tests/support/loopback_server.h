#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace sumweave {

// Listens on a free port of this machine and sends `answer` to each request. With an empty answer it lets
// connections in and never speaks.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string answer) {
    setenv("no_proxy", "127.0.0.1", 1);
    auto* address = reinterpret_cast<sockaddr*>(&m_Address);
    socklen_t length = sizeof m_Address;
    EXPECT_TRUE(bind(m_Socket, address, length) == 0 && listen(m_Socket, 4) == 0 &&
                getsockname(m_Socket, address, &length) == 0);
    if (!answer.empty()) m_Thread = std::thread([this, answer] { Serve(answer); });
  }
  ~LoopbackServer() {
    shutdown(m_Socket, SHUT_RDWR);
    if (m_Thread.joinable()) m_Thread.join();
    close(m_Socket);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/", ntohs(m_Address.sin_port)); }

 private:
  void Serve(const std::string& answer) const {
    for (int peer; (peer = accept(m_Socket, nullptr, nullptr)) >= 0; close(peer)) {
      char request[4096];
      if (recv(peer, request, sizeof request, 0) > 0) send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
  }

  int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in m_Address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  std::thread m_Thread;
};

}  // namespace sumweave
