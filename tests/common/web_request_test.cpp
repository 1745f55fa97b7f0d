/*
 * Checks which of a web request's two callbacks runs, and how often, when it fails, is restarted
 * or is destroyed, using the engine fixture's http member to script replies and record what was
 * sent.
 */
#include "common/web_request.h"

#include "support/engine_test.h"

namespace sumweave {
namespace {

class WebRequestTest : public EngineTest {
 protected:
  std::vector<std::string> heard;
  // Held in an optional so that a test can destroy the request while its answer is still pending.
  std::optional<WebRequest> request{std::in_place,
                                    "http://host",
                                    "a=1",
                                    [this](const std::string& body) { heard.push_back("ok " + body); },
                                    [this](const std::string& body) { heard.push_back("failed " + body); },
                                    nullptr};
};

TEST_F(WebRequestTest, ReportsOnlyTheLastOfItsFailures) {
  request->SetErrorReSendNum(3);
  request->Start();
  Wait(1);
  // The number set counts the sends in all, the first included.
  EXPECT_EQ(http.requests.size(), 3u);
  EXPECT_EQ(http.requests.back().form, "a=1");
  EXPECT_THAT(heard, testing::ElementsAre("failed error"));
}

TEST_F(WebRequestTest, ARestartedOrDestroyedRequestIsNotAnswered) {
  http.respond = [](const HttpRequest&) { return HttpResponse{.status = 200, .body = "text"}; };
  request->Start();
  // Starting again drops the answer to the first start, so one "ok text" is heard for both.
  request->Start();
  Step();
  request->Start();
  request.reset();
  Step();
  EXPECT_THAT(heard, testing::ElementsAre("ok text"));
}

}  // namespace
}  // namespace sumweave
