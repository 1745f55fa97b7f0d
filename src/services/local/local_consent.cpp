/*
 * Completes consent requests from the script, with both kinds sharing one path that differs in the
 * form state that allows ads.
 */
#include "services/local/local_consent.h"

namespace sumweave {

void LocalConsent::UpdateConsentInfo(Completion onUpdated) {
  Complete(std::move(onUpdated), script.failedUpdates, Form::NotNeeded);
}

void LocalConsent::ShowConsentFormIfRequired(Completion onDismissed) {
  Complete(std::move(onDismissed), script.failedForms, Form::Accepted);
}

void LocalConsent::Complete(Completion completion, int& failuresLeft, Form allowingForm) {
  // The failure is taken at the call, so two quick calls use up two.
  Later([this, completion, fails = TakeFailure(failuresLeft), allowingForm] {
    if (fails) return Call(completion, "The consent service is unreachable");
    // Dismissed matches neither caller, so it completes without an error and allows nothing new.
    if (script.form == allowingForm) m_CanRequestAds = true;
    Call(completion, std::nullopt);
  });
}

std::string LocalConsent::FrameworkValue(const std::string& key) const {
  const auto found = script.frameworkValues.find(key);
  return found == script.frameworkValues.end() ? "" : found->second;
}

}  // namespace sumweave
