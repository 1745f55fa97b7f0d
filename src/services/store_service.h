#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sumweave {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason {
  PurchasingUnavailable = 0,
  NoProductsAvailable = 1,
  AppNotKnown = 2
};

enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  float defaultPrice = 0;
  // For a store that has no listing of its own.
  std::string title;
};

// A product as the store knows it. The last two fields are empty unless it is owned or being delivered.
struct StoreProduct {
  std::string id;
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = false;
  std::string localizedTitle;
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string transactionId;
  std::string receipt;

  bool HasReceipt() const { return !receipt.empty(); }
};

struct PurchaseFailure {
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  // Empty when the store gives no description.
  std::string description;
};

class StoreListener {
 public:
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  // Returning acknowledges the delivery: a consumable is never delivered again.
  virtual void ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, const PurchaseFailure& failure) = 0;

 protected:
  ~StoreListener() = default;
};

// The app store's purchase service.
class StoreService {
 public:
  virtual ~StoreService() = default;

  // The listener must live for the rest of the launch. Once ready, the store delivers what is owned.
  virtual void Initialize(std::vector<ProductDefinition> catalogue, StoreListener& listener) = 0;
  virtual std::vector<StoreProduct> Products() const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Delivers every owned product again, then reports.
  virtual void RestoreTransactions(std::function<void(bool succeeded)> onFinished) = 0;
};

}  // namespace sumweave
