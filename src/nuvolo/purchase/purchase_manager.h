#pragma once

#include <span>
#include <string>
#include <vector>

#include "nuvolo/purchase/purchase_types.h"

// Sells the app's products. A purchase or restore asked of a store that is not ready starts it again.
namespace sumweave::Nuvolo::PurchaseManager {

void Initialize(const PurchaseConfig& purchaseConfig, const InitCallback& onInitializedCallback);
bool IsInitialized();

// No result follows when the store is not ready.
void InitiatePurchase(const std::string& productId, const std::string& placement);
void RestorePurchases(const RestoreCallback& onRestoreRequestCallback);

// False until the store is ready.
bool IsProductPurchased(const std::string& productId);
bool IsProductPurchased(std::span<const std::string> productIdList);
// The subscriptions that hold a receipt.
std::vector<StoreProduct> GetSubscriptionInfo();

// The store's price text, else the one it gave last time, else the default price in dollars.
std::string GetLocalizedPriceString(const std::string& productId, double defaultPrice);

}  // namespace sumweave::Nuvolo::PurchaseManager
