/*
 * Puts the game's privacy dialog, the consent service and the web pages behind plain functions.
 * The dialog's confirmation is remembered in the preferences, while permission for ads is asked of
 * the consent service each time. The two flows are independent: neither checks that the other has
 * finished.
 */
#include "nuvolo/privacy/privacy_manager.h"

#include "engine/core/engine.h"
#include "nuvolo/events/nuvo_event_handler.h"
#include "nuvolo/privacy/consent_flow.h"
#include "nuvolo/privacy/tcf_values.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/sdk/nuvolo_settings.h"
#include "nuvolo/status/status_manager.h"
#include "services/consent_service.h"
#include "services/web_view_service.h"

namespace sumweave::Nuvolo::PrivacyManager {
namespace {

ConsentService& Consent() { return Service<ConsentService>(); }
WebViewService& WebView() { return Service<WebViewService>(); }
void Log(std::string_view message) { NuvoLogger::Log(TAG, message); }

}  // namespace

void InitializePrivacyFlow(std::function<void()> callback) {
  if (IsPrivacyObtained()) return Call(std::move(callback));
  // The confirmation is stored before the callback runs, so code started by the callback already
  // sees it. When the event is not raised, the hub runs this same action, and the confirmation is
  // stored then too.
  NuvoEventHandler::ShowPrivacyPolicyFlowEvent([callback] {
    Prefs().SetInt(PrivacyPolicyShown, 1);
    Call(callback);
  });
}

bool IsPrivacyObtained() { return Prefs().GetInt(PrivacyPolicyShown) == 1; }

void InitializeUMPAndATTFlow(std::function<void()> callback) {
  // The flow object is shared by all calls within a launch, and so is its retry count. The consent
  // values are just logged here and do not hold the callback back.
  PerLaunch<ConsentFlow>().InitializeGoogleUMPFlow([callback] {
    Log(fmt::format("Purpose consent: {}, tracking authorised: {}", IsGoogleUMPConsent(), IsATTObtained()));
    Call(callback);
  });
}

bool CanRequestAds() { return Consent().CanRequestAds(); }

bool HasUserConsent() {
  const bool hasConsent = IsGoogleUMPConsent();
  Log(fmt::format("User Consent: {}", hasConsent));
  return hasConsent;
}

bool IsGoogleUMPConsent() {
  const std::string purposeConsents = GetPurposeConsents();
  Log("Purpose consents: " + purposeConsents);
  // One refused purpose is enough: "1101" gives false and "1111" gives true. With nothing stored
  // there is no '0' to find, so the result is true.
  return purposeConsents.find('0') == std::string::npos;
}

void ShowPrivacyPolicyView() {
  WebView().OpenWebView(NuvoloSettings::Instance().PrivacyPolicyUrl, /*isPrivacyPolicy=*/true);
}

void ShowTermsOfServiceView() {
  WebView().OpenWebView(NuvoloSettings::Instance().TermsOfServiceUrl, /*isPrivacyPolicy=*/false);
}

void ShowPrivacyDialog(const std::string& appName, const std::string& termsUrl, const std::string& privacyUrl,
                       std::function<void()> continueCallback) {
  Log("ShowPrivacyDialog");
  WebView().ShowPrivacyDialog(appName, termsUrl, privacyUrl, [continueCallback](const std::string& function) {
    // The web view can report other function names as well; those must not continue the flow.
    if (function != WebViewService::kPositiveAnswer && function != WebViewService::kNegativeAnswer) return;
    // Moves the continuation to the main thread, with the launch as its owner.
    StatusManager::ContinueWithOnMainThread(StatusManager::LaunchOwner(), continueCallback);
  });
}

void ShowPrivacyOptionsForm(std::function<void(bool)> callback) {
  Log("Showing privacy options form.");
  Consent().ShowPrivacyOptionsForm([callback](const std::optional<std::string>& error) {
    // An error is logged but does not stop the callback, which would otherwise leave its caller
    // waiting. The requirement is read after the form has closed, so it reflects the player's
    // latest choice.
    if (error) NuvoLogger::LogError(TAG, "Error showing privacy options form with error: " + *error);
    Call(callback, Consent().IsPrivacyOptionsRequired());
  });
}

void ResetConsent() {
  // Without this key the next InitializePrivacyFlow shows the dialog again.
  Prefs().DeleteKey(PrivacyPolicyShown);
  Consent().Reset();
}

// There is no prompt here, so the callback runs at once and callers need no special case.
void ShowAttPrompt(const std::function<void()>& callback) { Call(callback); }

}  // namespace sumweave::Nuvolo::PrivacyManager
