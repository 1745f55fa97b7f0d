/*
 * Hands store calls to one InAppPurchaseImpl and keeps the arguments of the launch's first
 * Initialize. A purchase or restore that finds the store not ready uses them to start it again.
 * Ownership and subscription queries read the products the impl holds, while price texts also pass
 * through the preferences, so a price seen once can still be shown when the store does not answer.
 */
#include "nuvolo/purchase/purchase_manager.h"

#include <algorithm>

#include "common/number_text.h"
#include "engine/core/engine.h"
#include "nuvolo/purchase/in_app_purchase_impl.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave::Nuvolo::PurchaseManager {
namespace {

struct StoreSetup {
  PurchaseConfig purchaseConfig;
  InitCallback onInitializedCallback;
};

struct Purchases {
  InAppPurchaseImpl impl;
  std::optional<StoreSetup> firstSetup;
};

Purchases& State() { return PerLaunch<Purchases>(); }
InAppPurchaseImpl& Impl() { return State().impl; }

// Does nothing before the first Initialize, as there are no arguments to repeat yet.
void InitializeAgain() {
  if (const auto& setup = State().firstSetup)
    Impl().Initialize(setup->purchaseConfig, setup->onInitializedCallback);
}

}  // namespace

void Initialize(const PurchaseConfig& purchaseConfig, const InitCallback& onInitializedCallback) {
  // A later Initialize reaches the impl with its own arguments, but a restart goes back to these
  // first ones.
  if (!State().firstSetup) State().firstSetup = {purchaseConfig, onInitializedCallback};
  Impl().Initialize(purchaseConfig, onInitializedCallback);
}

bool IsInitialized() { return Impl().IsInitialized(); }

void InitiatePurchase(const std::string& productId, const std::string& placement) {
  // Neither argument is kept, so the restart does not resume this purchase; it has to be asked for
  // again.
  if (!IsInitialized()) return InitializeAgain();
  Impl().InitiatePurchase(productId, placement);
}

void RestorePurchases(const RestoreCallback& onRestoreRequestCallback) {
  // Handed over even when the store is not ready, and before the restart. Readiness is checked
  // afterwards.
  Impl().RestorePurchases(onRestoreRequestCallback);
  if (!IsInitialized()) InitializeAgain();
}

bool IsProductPurchased(const std::string& productId) {
  // An id the store does not know counts as not purchased.
  const auto product = Impl().FindProduct(productId);
  return product && product->HasReceipt();
}

bool IsProductPurchased(std::span<const std::string> productIdList) {
  return std::ranges::any_of(productIdList, [](const std::string& id) { return IsProductPurchased(id); });
}

std::vector<StoreProduct> GetSubscriptionInfo() {
  std::vector<StoreProduct> subscriptions;
  for (const StoreProduct& product : Impl().Products()) {
    NuvoLogger::Log(InAppPurchaseImpl::TAG,
                    fmt::format("GetSubscriptionInfo {}, {}", product.id, product.HasReceipt()));
    if (product.type == ProductType::Subscription && product.HasReceipt()) subscriptions.push_back(product);
  }
  return subscriptions;
}

std::string GetLocalizedPriceString(const std::string& productId, double defaultPrice) {
  // The fresh text is saved first and then read back below, so one return serves both the current
  // and the remembered price. The bare product id is the preference key and must not clash with
  // other keys.
  if (const auto product = Impl().FindProduct(productId))
    Prefs().SetString(productId, product->localizedPriceString);
  return Prefs().GetString(productId, "$" + FloatText(defaultPrice));
}

}  // namespace sumweave::Nuvolo::PurchaseManager
