#pragma once

#include <optional>
#include <string>

#include "nuvolo/purchase/purchase_types.h"

namespace sumweave::Nuvolo {

// Listens to the store: tells purchases from restores, passes the results on, and reports what was bought to
// attribution, analytics and the conversion rules.
class InAppPurchaseImpl final : public StoreListener {
 public:
  static constexpr char TAG[] = "IAP";

  void Initialize(const PurchaseConfig& purchaseConfig, const InitCallback& onInitializedCallback);
  bool IsInitialized() const { return m_IsInitialized; }

  void InitiatePurchase(const std::string& productId, const std::string& placement);
  void RestorePurchases(const RestoreCallback& onRestoreRequestCallback);

  // Empty until the store is ready.
  std::vector<StoreProduct> Products() const;
  std::optional<StoreProduct> FindProduct(const std::string& productId) const;
  bool IsConsumableProduct(const std::string& productId) const;

  void OnInitialized() override;
  void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
  void ProcessPurchase(const StoreProduct& product) override;
  void OnPurchaseFailed(const std::string& productId, const PurchaseFailure& failure) override;

 private:
  const ProductDefinition* FindDefinition(const std::string& productId) const;
  void Report(const PurchaseRequestStatus& status) const;
  void TrackPurchase(const StoreProduct& product) const;

  PurchaseConfig m_PurchaseConfig;
  InitCallback m_OnInitializedCallback;
  std::string m_Placement;
  bool m_IsInitialized = false;
  bool m_IsPurchasing = false;
  // A restore was asked for, and no purchase has started since.
  bool m_IsRestore = false;
};

}  // namespace sumweave::Nuvolo
