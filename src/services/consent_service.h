#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sumweave {

// The consent-management service, which follows the IAB transparency-and-consent framework.
class ConsentService {
 public:
  // Receives the error's message, or nothing when all went well.
  using Completion = std::function<void(const std::optional<std::string>& error)>;

  virtual ~ConsentService() = default;

  virtual void UpdateConsentInfo(Completion onUpdated) = 0;
  virtual void ShowConsentFormIfRequired(Completion onDismissed) = 0;
  virtual void ShowPrivacyOptionsForm(Completion onDismissed) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual bool IsPrivacyOptionsRequired() const = 0;
  virtual void Reset() = 0;

  // What the framework stores under a key such as "IABTCF_PurposeConsents"; empty when nothing.
  virtual std::string FrameworkValue(const std::string& key) const = 0;
};

}  // namespace sumweave
