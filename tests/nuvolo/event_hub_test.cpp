/*
 * Checks how the event hub runs, drops and limits its subscribers. Handlers belong to an owner
 * object and run in the order of subscription, and an event with more subscribers than its limit
 * calls none of them.
 */
#include "nuvolo/publisher_test.h"

namespace sumweave::Nuvolo {
namespace {

using EventHubTest = PublisherTest;

TEST_F(EventHubTest, HandlersRunInOrderUntilUnsubscribedOrGone) {
  std::string calls;
  auto shortLived = std::make_unique<Object>();
  Hub().OnShowRateReviewFlowEvent.Subscribe(listener, [&] { calls += 'a'; });
  Hub().OnShowRateReviewFlowEvent.Subscribe(*shortLived, [&] { calls += 'b'; });
  Hub().OnShowRateReviewFlowEvent.Subscribe(listener, [&] { calls += 'c'; });
  // An owner that never subscribed removes nothing.
  Hub().OnShowRateReviewFlowEvent.Unsubscribe(Object());
  NuvoEventHandler::ShowRateReviewFlowEvent();

  // Takes away just the latest handler of this owner, c, so a runs once more.
  Hub().OnShowRateReviewFlowEvent.Unsubscribe(listener);
  shortLived.reset();
  NuvoEventHandler::ShowRateReviewFlowEvent();
  EXPECT_EQ(calls, "abca");
}

TEST_F(EventHubTest, TooManySubscribersSilenceTheEventAndAreReported) {
  // The exception report goes out as an analytics event, which needs the service to be running.
  Start();
  const auto addDefault = [](RemoteDefaults& defaults) { defaults.push_back({"key", 1}); };
  Hub().OnDefaultRemoteConfigEvent.Subscribe(listener, addDefault);
  EXPECT_THAT(NuvoEventHandler::DefaultRemoteConfigEvent(), SizeIs(1));
  Hub().OnDefaultRemoteConfigEvent.Subscribe(listener, addDefault);
  EXPECT_THAT(NuvoEventHandler::DefaultRemoteConfigEvent(), IsEmpty());
  EXPECT_THAT(SentParams("app_exception"), ElementsAre(HasSubstr("has over 1 subscribers")));
}

TEST_F(EventHubTest, ThePrivacyFlowGoesOnWhenItsEventIsNotRaised) {
  for (int subscribers = 0; subscribers <= 16; ++subscribers) {
    bool wentOn = false;
    NuvoEventHandler::ShowPrivacyPolicyFlowEvent([&] { wentOn = true; });
    // With 1 to 15 subscribers the handlers hold the callback and never call it. With none, or
    // with one too many, nobody would, so the flow has to go on by itself.
    EXPECT_EQ(wentOn, subscribers == 0 || subscribers == 16) << subscribers;
    Hub().OnShowPrivacyPolicyFlowEvent.Subscribe(listener, [](const Action&) {});
  }
}

}  // namespace
}  // namespace sumweave::Nuvolo
