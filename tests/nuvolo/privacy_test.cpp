#include "nuvolo/privacy/privacy_manager.h"
#include "nuvolo/publisher_test.h"
#include "nuvolo/remote/firebase_remote_config.h"

namespace sumweave::Nuvolo {
namespace {

using PrivacyTest = PublisherTest;

TEST_F(PrivacyTest, TheDialogComesInEveryLaunchUntilItIsConfirmed) {
  Action confirm;
  int timesShown = 0;
  int timesDone = 0;
  const auto launch = [&] {
    Relaunch();
    Hub().OnShowPrivacyPolicyFlowEvent.Subscribe(listener, [&](const Action& callback) {
      ++timesShown;
      // Keeping the callback without calling it leaves the dialog unanswered, as when the player
      // closes the app.
      confirm = callback;
    });
    PrivacyManager::InitializePrivacyFlow([&] { ++timesDone; });
  };
  launch();
  launch();
  EXPECT_EQ(std::pair(timesShown, timesDone), std::pair(2, 0));
  confirm();
  launch();
  // The confirmation finishes the second launch, and the third finishes at once without a dialog.
  EXPECT_EQ(std::pair(timesShown, timesDone), std::pair(2, 2));
}

TEST_F(PrivacyTest, AdsStartOnlyOnceTheRemoteDefaultsAreRegistered) {
  int64_t cacheMax = 0;
  NuvoloSdk::Initialize(false,
                        [&] { cacheMax = FirebaseRemoteConfig::GetLongValue("rewarded_ad_cache_max", -1); });
  Settle();
  EXPECT_EQ(cacheMax, 4);
}

TEST_F(PrivacyTest, FailedAttemptsAreRepeatedAfterDoublingDelays) {
  // The delays double from 2 up to 64 and stay there, so seven failures take 190 seconds. The
  // second case with one failure shows that a new flow starts again at 2.
  const std::pair<int, double> cases[] = {{1, 2}, {3, 2 + 4 + 8}, {7, 2 + 4 + 8 + 16 + 32 + 64 + 64}, {1, 2}};
  Start();
  for (const auto& [failures, seconds] : cases) {
    // Without this the consent from the run before would report success at once.
    PrivacyManager::ResetConsent();
    Services().consent.script.failedUpdates = failures;
    int successes = 0;
    PrivacyManager::InitializeUMPAndATTFlow([&] { ++successes; });
    Wait(seconds, 0.05);
    // When the sum of the delays has passed, the last attempt has not yet succeeded. Another 1.5
    // seconds are enough for it.
    EXPECT_EQ(successes, 0) << failures;
    Wait(1.5, 0.05);
    EXPECT_EQ(successes, 1) << failures;
  }
}

TEST_F(PrivacyTest, AdsWaitForARequiredForm) {
  using enum LocalConsent::Form;
  // An accepted form lets ads start, also when it failed once and had to be repeated. A dismissed
  // one gives no consent, so they don't.
  const std::pair<LocalConsent::Script, int> cases[] = {
      {{.form = Accepted}, 1}, {{.failedForms = 1, .form = Accepted}, 1}, {{.form = Dismissed}, 0}};
  for (const auto& [script, starts] : cases) {
    RelaunchWithServices();
    // The counter belongs to the fixture and would otherwise carry over from the case before.
    timesAdsMayStart = 0;
    Services().consent.script = script;
    Start();
    Wait(10, 0.1);
    EXPECT_EQ(timesAdsMayStart, starts);
  }
}

TEST_F(PrivacyTest, EarlierConsentSucceedsOnceWhateverTheUpdateSays) {
  Start();
  Services().consent.script.failedUpdates = 1;
  int successes = 0;
  PrivacyManager::InitializeUMPAndATTFlow([&] { ++successes; });
  Step();
  EXPECT_EQ(successes, 1);
  // The failed update is repeated within these ten seconds, and its success must not be reported a
  // second time.
  Wait(10, 0.1);
  EXPECT_EQ(successes, 1);
}

TEST_F(PrivacyTest, OneRefusedPurposeWithholdsConsent) {
  for (const auto& [purposes, consents] :
       {std::pair("", true), {"1111111111", true}, {"1101111111", false}}) {
    // In the last case a single 0 among ten digits is enough to withhold consent.
    Services().consent.script.frameworkValues["IABTCF_PurposeConsents"] = purposes;
    EXPECT_EQ(PrivacyManager::HasUserConsent(), consents) << purposes;
  }
}

TEST_F(PrivacyTest, ThePagesOpenInTheViewOrElseInTheBrowser) {
  struct FakePageView : PageView {
    void Show(const TextPage& shown, Action) override { page = shown; }
    TextPage page;
  } view;
  // No view is set yet, so this page goes to the browser. It stays the one opened address, since
  // the later pages find a view.
  PrivacyManager::ShowTermsOfServiceView();
  Services().webView.SetView(view);
  PrivacyManager::ShowTermsOfServiceView();
  EXPECT_EQ(view.page.title, "Terms of Service");
  PrivacyManager::ShowPrivacyPolicyView();
  EXPECT_EQ(view.page.title, "Privacy Policy");
  EXPECT_EQ(view.page.sections.at(0).heading, "What is stored");
  EXPECT_THAT(view.page.sections.at(0).text, HasSubstr("It also holds a log"));
  EXPECT_THAT(device.openedUrls, ElementsAre("https://example.org/sumweave/terms"));
}

TEST_F(PrivacyTest, ThePagesSpeakTheDevicesLanguageElseEnglish) {
  struct FakePageView : PageView {
    void Show(const TextPage& shown, Action) override { page = shown; }
    TextPage page;
  } view;
  Services().webView.SetView(view);
  // A language without a translation falls back to English, and so does a value that isn't a
  // language code but looks like a path.
  for (const auto& [language, privacy, terms] :
       {std::tuple("de", "Datenschutzerklärung", "Nutzungsbedingungen"),
        {"ja", "プライバシーポリシー", "利用規約"},
        {"nl", "Privacy Policy", "Terms of Service"},
        {"../en", "Privacy Policy", "Terms of Service"}}) {
    device.facts.language = language;
    PrivacyManager::ShowPrivacyPolicyView();
    EXPECT_EQ(view.page.title, privacy) << language;
    // The number of sections has to agree across the translations.
    EXPECT_EQ(view.page.sections.size(), 5u) << language;
    PrivacyManager::ShowTermsOfServiceView();
    EXPECT_EQ(view.page.title, terms) << language;
  }
}

}  // namespace
}  // namespace sumweave::Nuvolo
