/*
 * Tests the HTTP client against a plain socket that the same thread serves. Send starts a request,
 * Serve accepts and answers it, and Poll hands the response to the callback. The client must do
 * its transfer in the background, since Serve blocks before anything has been polled.
 */
#include "engine/platform/system/curl_http_client.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace sumweave {
namespace {

// The test itself plays the server, on the loopback interface.
class CurlHttpClientTest : public testing::Test {
 protected:
  CurlHttpClientTest() {
    // Keeps a proxy set in the environment from taking the requests meant for the loopback
    // address.
    setenv("no_proxy", "*", 1);
    // The port is left at zero, so the system picks a free one, and getsockname reads it back for
    // the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    listen(listener, 4);
    url = fmt::format("http://127.0.0.1:{}/time", ntohs(address.sin_port));
  }
  ~CurlHttpClientTest() override { close(listener); }

  HttpClient::RequestId Send(const HttpRequest& request) {
    return client->Send(request, [this](const HttpResponse& response) { responses.push_back(response); });
  }

  // Reads a request as far as `ending`, replies and hangs up. Returns what it read.
  std::string Serve(std::string_view reply, std::string_view ending = "\r\n\r\n") {
    const int connection = accept(listener, nullptr, nullptr);
    std::string request;
    // Reading byte by byte stops exactly at the ending. The default is the blank line after the
    // headers; a test that posts passes its body instead, which comes after that line.
    for (char byte; !request.ends_with(ending) && read(connection, &byte, 1) == 1;) request += byte;
    // Without this flag, a client that has already hung up would end the test process with
    // SIGPIPE.
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    // Replies with a body give no length, so closing the connection is what marks its end.
    close(connection);
    return request;
  }

  void PollUntilIdle() {
    for (; client->IsBusy(); client->Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::string url;
  // Optional, so that a test can end the client while a request is still running.
  std::optional<CurlHttpClient> client{std::in_place};
  std::vector<HttpResponse> responses;
};

TEST_F(CurlHttpClientTest, DeliversAnAnswerWithItsHeadersOnlyWhenPolled) {
  Send({url});
  EXPECT_THAT(Serve("HTTP/1.1 200 OK\r\nDate: Tue, 10 Mar 2026 12:00:00 GMT\r\n\r\nhello"),
              testing::StartsWith("GET /time "));
  EXPECT_TRUE(responses.empty());
  PollUntilIdle();
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_TRUE(responses[0].Succeeded());
  // The server wrote "Date": header names are stored in lower case.
  EXPECT_EQ(responses[0].headers["date"], "Tue, 10 Mar 2026 12:00:00 GMT");
  EXPECT_EQ(responses[0].body, "hello");
}

TEST_F(CurlHttpClientTest, PostsAFormAndReportsAnErrorStatus) {
  Send({url, "a=1&b=2"});
  EXPECT_THAT(Serve("HTTP/1.1 503 Busy\r\n\r\n", "a=1&b=2"), testing::StartsWith("POST /time "));
  PollUntilIdle();
  EXPECT_EQ(responses.at(0).status, 503);
  EXPECT_FALSE(responses.at(0).Succeeded());
}

TEST_F(CurlHttpClientTest, SilenceAndOtherProtocolsAreErrors) {
  // The system completes the connection from the listen queue, but no one answers, so the
  // one-second limit has to end it.
  Send({.url = url, .timeoutSeconds = 1});
  Send({"file:///etc/passwd"});
  PollUntilIdle();
  ASSERT_EQ(responses.size(), 2u);
  for (const HttpResponse& response : responses) EXPECT_NE(response.error, "");
}

// Looks for the library among the files mapped into this process, which Linux lists under /proc.
bool IsMapped(std::string_view library) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find(library) != std::string::npos) return true;
  }
  return false;
}

TEST_F(CurlHttpClientTest, HoldsLibcurlOnlyWhileARequestRuns) {
  EXPECT_FALSE(IsMapped("/libcurl"));
  Send({url});
  // Already loaded when Send returns, and gone once the client is idle again.
  EXPECT_TRUE(IsMapped("/libcurl"));
  Serve("HTTP/1.1 204 No Content\r\n\r\n");
  PollUntilIdle();
  EXPECT_EQ(responses.at(0).status, 204);
  EXPECT_FALSE(IsMapped("/libcurl"));
  // And again.
  Send({url});
  Serve("HTTP/1.1 200 OK\r\n\r\n");
  PollUntilIdle();
  EXPECT_TRUE(responses.at(1).Succeeded());
}

// Waiting for either of these would outlast any test run.
TEST_F(CurlHttpClientTest, AbortingAndEndingDoNotWaitForASilentServer) {
  const HttpRequest patient{.url = url, .timeoutSeconds = 86400};
  // An aborted request gets no response at all, not even an error, yet the client must still
  // become idle.
  client->Abort(Send(patient));
  PollUntilIdle();
  Send(patient);
  // Destroys the client in mid-request; a wait for the transfer would last up to the day allowed
  // above.
  client.reset();
  EXPECT_TRUE(responses.empty());
}

}  // namespace
}  // namespace sumweave
