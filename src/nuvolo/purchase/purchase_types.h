/*
 * Plain values that carry the store's settings in and its results out through callbacks. The
 * status structs start as FAIL, so one that is not filled in does not pass for a success.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/store_service.h"

namespace sumweave::Nuvolo {

enum class InitResult { FAIL, SUCCESS };
enum class PurchaseResult { FAIL, SUCCESS, RESTORE };
enum class RestoreResult { NOTINITIALIZE, FAIL, SUCCESS, START };

struct InitRequestStatus {
  InitResult initResult = InitResult::FAIL;
  // Value-initialized even when nothing failed, so read it together with initResult.
  InitializationFailureReason initializationFailureReason = {};
  std::string message;
};

struct PurchaseRequestStatus {
  PurchaseResult purchaseResult = PurchaseResult::FAIL;
  PurchaseFailureReason purchaseFailureReason = {};
  std::string purchaseFailureDescription;
  std::string productId;
  std::string orderId;
};

struct RestoreRequestStatus {
  RestoreResult requestResult = RestoreResult::FAIL;
  std::string message;
};

using InitCallback = std::function<void(const InitRequestStatus&)>;
using PurchaseCallback = std::function<void(const PurchaseRequestStatus&)>;
using RestoreCallback = std::function<void(const RestoreRequestStatus&)>;

struct PurchaseConfig {
  // Replaces the callback of this object alone. Copies made earlier, such as the setup
  // PurchaseManager keeps for a restart, go on with the callback they had.
  void SetPurchaseResultCallback(PurchaseCallback callback) { onPurchaseCallback = std::move(callback); }

  std::vector<ProductDefinition> productDict;
  // Hears of every delivery and failure, also of those that this launch did not ask for.
  PurchaseCallback onPurchaseCallback;
};

}  // namespace sumweave::Nuvolo
