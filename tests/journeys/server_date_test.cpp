/*
 * Starts the engine with a list of loopback servers to ask for the date, and checks which answer
 * sets the game's clock. The list has to be on disk before the engine is built, and the test then
 * steps the engine until the client has no request left.
 */
#include <fstream>

#include "engine/platform/system/curl_http_client.h"
#include "game/frame/time_center.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace sumweave {
namespace {

// The game's clock on the real HTTP client.
class ServerDateTest : public EngineTest {
 protected:
  // The client is a member of this class and is destroyed before the base's engine, which was
  // given it, so the engine is stopped here first.
  ~ServerDateTest() override { Kill(); }

  void LaunchAsking(std::initializer_list<const LoopbackServer*> servers) {
    std::ofstream list(dataDir / "TimeServers.txt");
    // The stream is still open when the engine starts; std::endl flushes each address, so the file
    // is complete by then.
    for (const LoopbackServer* server : servers) list << server->Url() << std::endl;
    engine.emplace(
        Host{clock, device, storage, client, audio, fonts, dataDir, dataDir, seed, [](auto, auto) {}});
  }

  CurlHttpClient client;
};

TEST_F(ServerDateTest, PassesOverAnErrorAMissingDateAndSilence) {
  // Carries a readable date in 2001, so that using the date of an error reply would show in the
  // result.
  const LoopbackServer forbidden("HTTP/1.1 403 Forbidden\r\nDate: Mon, 01 Jan 2001 00:00:00 GMT\r\n\r\n");
  const LoopbackServer dateless("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
  const LoopbackServer silent("");
  // The header's name is in capitals, since HTTP header names ignore case.
  const LoopbackServer good("HTTP/1.1 204 No Content\r\nDATE: Fri, 01 May 2026 08:00:00 GMT\r\n\r\n");
  LaunchAsking({&forbidden, &dateless, &silent, &good});

  TimeCenter& center = TimeCenter::Instance();
  while (client.IsBusy()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Step(0);
  }
  EXPECT_EQ(center.GetNowTime(true), DateTime(2026, 5, 1, 8));
}

}  // namespace
}  // namespace sumweave
