#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/service_params.h"

namespace sumweave {

// The link that led to the install; both addresses are empty when none did.
struct DeferredLink {
  std::string targetUrl;
  std::string url;
};

// The social network's app-events service.
class SocialService {
 public:
  virtual ~SocialService() = default;

  // `onFinished` also runs after a failed start, which leaves `IsInitialized` false.
  virtual void Init(std::function<void()> onFinished) = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::string AppId() const = 0;
  virtual void ActivateApp() = 0;
  virtual void FetchDeferredLink(std::function<void(const DeferredLink&)> onFetched) = 0;

  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const ServiceParams& params) = 0;
  virtual void LogPurchase(double price, const std::string& currency, const ServiceParams& params) = 0;
};

}  // namespace sumweave
