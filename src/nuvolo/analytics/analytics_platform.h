#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "nuvolo/analytics/event_params.h"

namespace sumweave::Nuvolo {

struct VirtualCurrencyRecord {
  std::string currency;
  int value = 0;
  std::string type;
  std::string cart;
};

struct PurchaseRecord {
  std::string transactionId;
  std::string productId;
  std::string productName;
  double price = 0;
  std::string cart;
  std::string currency;
};

// One analytics back end. What it has no use for, it ignores.
class AnalyticsPlatform : public Object {
 public:
  // The completion never runs when the service fails to start.
  virtual void Init(std::function<void()> onInitializeComplete) = 0;
  virtual void Destory() {}
  virtual void SendEvent(const std::string& eventName, const EventParams& parameters) = 0;
  virtual void Purchase(const PurchaseRecord& purchase) = 0;

  virtual void SetUserId(const std::string& /*userId*/) {}
  virtual void UserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
  virtual void EarnVirtualCurrency(const VirtualCurrencyRecord&) {}
  virtual void SpendVirtualCurrency(const VirtualCurrencyRecord&) {}
  virtual void SendException(const std::string& /*message*/) {}
};

}  // namespace sumweave::Nuvolo
