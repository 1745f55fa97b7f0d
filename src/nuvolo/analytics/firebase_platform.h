#pragma once

#include "nuvolo/analytics/analytics_platform.h"

namespace sumweave::Nuvolo {

// The back end over the analytics and crash-reporting service. It adds the game's public parameters to
// events.
class FirebasePlatform final : public AnalyticsPlatform {
 public:
  // The service's limits. Exceeding them is logged, and the event is sent whole.
  static constexpr size_t kMaxParamCount = 25;
  static constexpr size_t kMaxValueLength = 100;

  void Init(std::function<void()> onInitializeComplete) override;
  void SendEvent(const std::string& eventName, const EventParams& parameters) override;
  void Purchase(const PurchaseRecord& purchase) override;
  void SetUserId(const std::string& userId) override;
  void UserProperty(const std::string& name, const std::string& value) override;
  void EarnVirtualCurrency(const VirtualCurrencyRecord& record) override;
  void SpendVirtualCurrency(const VirtualCurrencyRecord& record) override;
  void SendException(const std::string& message) override;

 private:
  void InitializeFirebase();

  bool m_IsInit = false;
};

}  // namespace sumweave::Nuvolo
