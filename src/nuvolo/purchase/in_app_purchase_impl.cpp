/*
 * Drives purchases through the platform's store and reports each outcome to the callback in the
 * purchase configuration. Initialize hands this object to the store, which answers through
 * OnInitialized, ProcessPurchase and OnPurchaseFailed. Two flags set by InitiatePurchase and
 * RestorePurchases let ProcessPurchase tell a new purchase from a restored one. New purchases
 * outside debug mode are then passed on to attribution and analytics.
 */
#include "nuvolo/purchase/in_app_purchase_impl.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/conversion/conversion_events.h"
#include "nuvolo/events/nuvo_event_handler.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/sdk/nuvolo_sdk.h"

namespace sumweave::Nuvolo {
namespace {

StoreService& Store() { return Service<StoreService>(); }
void Log(std::string_view message) { NuvoLogger::Log(InAppPurchaseImpl::TAG, message); }

}  // namespace

void InAppPurchaseImpl::Initialize(const PurchaseConfig& purchaseConfig,
                                   const InitCallback& onInitializedCallback) {
  // A repeated call after success answers its own callback at once and keeps the first
  // configuration.
  if (m_IsInitialized) return Call(onInitializedCallback, InitRequestStatus{InitResult::SUCCESS});
  // The configuration and callback are stored before the store is started, because its answer
  // makes use of them.
  m_PurchaseConfig = purchaseConfig;
  m_OnInitializedCallback = onInitializedCallback;
  Store().Initialize(m_PurchaseConfig.productDict, *this);
}

void InAppPurchaseImpl::OnInitialized() {
  m_IsInitialized = true;
  Call(m_OnInitializedCallback, InitRequestStatus{InitResult::SUCCESS});
}

// The initialized flag stays false, so Initialize can be called again and will ask the store anew.
void InAppPurchaseImpl::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
  Call(m_OnInitializedCallback, InitRequestStatus{InitResult::FAIL, reason, message});
}

void InAppPurchaseImpl::InitiatePurchase(const std::string& productId, const std::string& placement) {
  Log("InitiatePurchase");
  // The store's answer carries no placement, so it is kept here for TrackPurchase to read later.
  m_Placement = placement;
  if (!m_IsInitialized) {
    Log("BuyProductID FAIL. Not initialized.");
    return Report({.purchaseFailureReason = PurchaseFailureReason::PurchasingUnavailable});
  }

  // Ends an earlier restore; otherwise a lasting product bought now would be reported as restored.
  m_IsRestore = false;
  Log("BuyProductID: " + productId + ", " + placement);
  const auto product = FindProduct(productId);
  if (!product || !product->availableToPurchase) {
    Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return Report(
        {.purchaseFailureReason = PurchaseFailureReason::ProductUnavailable, .productId = productId});
  }
  Log("Purchasing product: " + productId);
  // Set before the store is called, so that even an immediate answer finds it. A lasting product
  // delivered without this flag counts as restored.
  m_IsPurchasing = true;
  Store().InitiatePurchase(productId);
}

void InAppPurchaseImpl::RestorePurchases(const RestoreCallback& onRestoreRequestCallback) {
  // Holds its own copy of the callback, since the store may answer after this method has returned.
  const auto report = [onRestoreRequestCallback](RestoreResult result, const std::string& message) {
    Call(onRestoreRequestCallback, RestoreRequestStatus{result, message});
  };
  if (!m_IsInitialized) {
    Log("RestorePurchases FAIL. Not initialized.");
    return report(RestoreResult::NOTINITIALIZE, "Restore purchases fail, not initialized.");
  }

  // Stays set after the store's answer, until the next purchase gets past the initialization
  // check, so lasting products that arrive late still count as restored.
  m_IsRestore = true;
  Log("RestorePurchases started ...");
  // An initialized caller hears twice: START now, then SUCCESS or FAIL. The products themselves
  // arrive separately through ProcessPurchase.
  report(RestoreResult::START, "");
  Store().RestoreTransactions([report](bool succeeded) {
    Log(fmt::format(
        "RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
        succeeded));
    if (succeeded) return report(RestoreResult::SUCCESS, "Restore purchases success.");
    report(RestoreResult::FAIL, "Restore purchases failed");
  });
}

void InAppPurchaseImpl::ProcessPurchase(const StoreProduct& product) {
  Log("ProcessPurchase");
  // Reads and clears the flag in one step, so one request accounts for one delivery at most.
  const bool wasPurchasing = std::exchange(m_IsPurchasing, false);
  // A consumable is delivered only once, so whenever it comes it has been paid for and must be granted.
  const bool isLasting = !IsConsumableProduct(product.id);
  // Leaves before any tracking, so restored products add no revenue.
  if (m_IsRestore && isLasting)
    return Report({.purchaseResult = PurchaseResult::RESTORE, .productId = product.id});

  // A lasting product that nobody has just asked for, such as a subscription delivered again at
  // start-up, is a restore. With a request pending it is a success, and a consumable is a success
  // either way. A product without a definition counts as lasting.
  const bool isRestored = isLasting && !wasPurchasing;
  Report({.purchaseResult = isRestored ? PurchaseResult::RESTORE : PurchaseResult::SUCCESS,
          .productId = product.id,
          .orderId = product.transactionId});

  Log(fmt::format("Product info id: {}, price: {}, currency: {}, place: {}, transactionID: {}", product.id,
                  product.localizedPrice, product.isoCurrencyCode, m_Placement, product.transactionId));
  Log(fmt::format("appleProductIsRestored: false, restorePurchase: {}", isRestored));
  Log(fmt::format("should Send Event: {} && {}", !NuvoloSdk::IsDebugMode(), !isRestored));
  // Debug mode holds back just the tracking; the purchase has already been reported above, so the
  // player still receives it.
  if (!isRestored && !NuvoloSdk::IsDebugMode()) TrackPurchase(product);
}

void InAppPurchaseImpl::OnPurchaseFailed(const std::string& productId, const PurchaseFailure& failure) {
  // The request is over, so a later delivery must not be taken for its answer.
  m_IsPurchasing = false;
  if (!failure.description.empty()) Log("OnPurchaseFailed: " + failure.description);
  Report({.purchaseFailureReason = failure.reason,
          .purchaseFailureDescription = failure.description,
          .productId = productId});
}

void InAppPurchaseImpl::TrackPurchase(const StoreProduct& product) const {
  const double price = product.localizedPrice;
  const std::string& currency = product.isoCurrencyCode;
  const PurchaseRecord purchase = {product.transactionId, product.id, product.localizedTitle, price,
                                   m_Placement,           currency};
  // Attribution hears of a sale through one of two events, depending on the product type, while
  // the analytics calls below run for both kinds.
  if (product.type == ProductType::Subscription) {
    NuvoEventHandler::SubscriptionTrackEvent(
        {product.localizedPriceString, currency, product.transactionId, product.receipt});
  } else {
    NuvoEventHandler::PurchaseTrackEvent(purchase);
  }
  AnalyticsManager::Purchase(purchase);

  EventParams params = {{"currency", currency},
                        {"price", price},
                        {"order_id", product.transactionId},
                        {"product_id", product.id},
                        {"scene", m_Placement}};
  // This price comes from the configured definition and not from the store, whose price is in the
  // player's currency. A product without a definition is sent without it.
  if (const ProductDefinition* definition = FindDefinition(product.id))
    params.Set("price_usd", definition->defaultPrice);
  AnalyticsManager::SendEvent("iap_pay_success", params);

  EventManager::TriggerFullscreenIAPEvent(price, currency, /*isPurchase=*/true);
  AnalyticsManager::SendEvent("aeo_troas_iap", {{"currency", currency}, {"value", price}});
}

std::vector<StoreProduct> InAppPurchaseImpl::Products() const {
  // Before initialization the list is empty, so FindProduct finds nothing and the store is not
  // asked.
  return m_IsInitialized ? Store().Products() : std::vector<StoreProduct>();
}

std::optional<StoreProduct> InAppPurchaseImpl::FindProduct(const std::string& productId) const {
  for (StoreProduct& product : Products()) {
    // Products returns a fresh vector that lives until the loop ends, so the match can be moved
    // out instead of copied.
    if (product.id == productId) return std::move(product);
  }
  return std::nullopt;
}

bool InAppPurchaseImpl::IsConsumableProduct(const std::string& productId) const {
  const ProductDefinition* definition = FindDefinition(productId);
  return definition && definition->type == ProductType::Consumable;
}

// The pointer leads into the stored configuration and holds until Initialize replaces that. If an
// id is listed twice, the first definition counts.
const ProductDefinition* InAppPurchaseImpl::FindDefinition(const std::string& productId) const {
  const auto found = std::ranges::find(m_PurchaseConfig.productDict, productId, &ProductDefinition::id);
  return found == m_PurchaseConfig.productDict.end() ? nullptr : &*found;
}

void InAppPurchaseImpl::Report(const PurchaseRequestStatus& status) const {
  Call(m_PurchaseConfig.onPurchaseCallback, status);
}

}  // namespace sumweave::Nuvolo
