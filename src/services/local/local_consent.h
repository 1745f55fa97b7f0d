#pragma once

#include <map>

#include "services/consent_service.h"
#include "services/local/local_service.h"

namespace sumweave {

// Stands in for consent management. Nothing leaves the machine, so it needs no form and allows ads.
class LocalConsent final : public LocalService, public ConsentService {
 public:
  void UpdateConsentInfo(Completion onUpdated) override;
  void ShowConsentFormIfRequired(Completion onDismissed) override;
  void ShowPrivacyOptionsForm(Completion onDismissed) override {
    ShowConsentFormIfRequired(std::move(onDismissed));
  }
  bool CanRequestAds() const override { return m_CanRequestAds; }
  bool IsPrivacyOptionsRequired() const override { return script.form != Form::NotNeeded; }
  void Reset() override { m_CanRequestAds = false; }
  std::string FrameworkValue(const std::string& key) const override;

  enum class Form { NotNeeded, Accepted, Dismissed };

  struct Script {
    int failedUpdates = 0;
    int failedForms = 0;
    Form form = Form::NotNeeded;
    std::map<std::string, std::string> frameworkValues;
  } script;

 private:
  // Unless a failure is due, allows ads when the form is as `allowingForm` says.
  void Complete(Completion completion, int& failuresLeft, Form allowingForm);

  bool m_CanRequestAds = false;
};

}  // namespace sumweave
