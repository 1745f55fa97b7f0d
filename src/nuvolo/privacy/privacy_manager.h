#pragma once

#include <functional>
#include <string>

// The privacy dialog of the first run, the consent flow that ads wait for, and the two policy pages.
namespace sumweave::Nuvolo::PrivacyManager {

inline constexpr char TAG[] = "Privacy";
inline constexpr char PrivacyPolicyShown[] = "nuvo_privacy_policy_shown";

// Runs the callback once the player has confirmed the privacy dialog: at once if that was in an earlier run.
void InitializePrivacyFlow(std::function<void()> callback);
bool IsPrivacyObtained();

// Runs the callback once ads may be requested, whatever the player consented to. A failed attempt is repeated
// after a growing delay, without limit.
void InitializeUMPAndATTFlow(std::function<void()> callback);
bool CanRequestAds();
// Whether no purpose was refused.
bool HasUserConsent();
bool IsGoogleUMPConsent();

void ShowPrivacyPolicyView();
void ShowTermsOfServiceView();

// The platform's own prompt, for games that bring none. Either answer continues.
void ShowPrivacyDialog(const std::string& appName, const std::string& termsUrl, const std::string& privacyUrl,
                       std::function<void()> continueCallback);
// The callback learns whether the app must still offer the form.
void ShowPrivacyOptionsForm(std::function<void(bool)> callback);
void ResetConsent();

// This platform has no tracking authorisation to ask for.
constexpr bool IsATTObtained() { return true; }
constexpr bool IsAttDetermined() { return true; }
void ShowAttPrompt(const std::function<void()>& callback);

}  // namespace sumweave::Nuvolo::PrivacyManager
