#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/singleton.h"
#include "game/publishing/product_data.h"
#include "nuvolo/purchase/purchase_types.h"

namespace sumweave {

// The game's side of purchases: the product list, buying and restoring, and the no-ads state.
// "IAP_EVENT_PURCHASE_SUCCESS" carries the `const ProductData*` of the product bought.
class IAPManager : public MonoSingleton<IAPManager> {
 public:
  // Whether ads have been bought off. The game never takes that back.
  static bool IsRemoveAd();
  static void SetIsRemoveAd(bool isRemoveAd);

  // Starts the store, unless it is ready.
  void InitPurchase();
  // Tells the player the outcome by a toast.
  void BuyProduct(const std::string& productId, const std::string& placement);
  void Restore();

  // Turns the no-ads state on when `removed`. Either way the ads and the screens are told the state.
  void UpdateState(bool removed);
  // The same, by whether that product removes ads.
  void UpdateState(const std::string& productId);
  // A bare literal would convert to `true`.
  void UpdateState(const char*) = delete;
  // The same, by whether the store holds a receipt for a product that removes ads.
  void UpdateState();

  // Null when there is no such product. The records last for the launch.
  const ProductData* GetProductData(const std::string& productId) const;
  const ProductData* GetNoAdsProduct() const;
  // Without the products that remove ads, once they are removed.
  std::vector<const ProductData*> GetShopProductList() const;
  double GetDefaultPrice(const std::string& productId) const;
  std::string GetLocalizedPrice(const std::string& productId) const;

 protected:
  void OnInit() override;

 private:
  void OnPurchaseResult(const Nuvolo::PurchaseRequestStatus& result);
  void OnPurchaseSuccess(const std::string& productId);
  void OnRestoreResult(const Nuvolo::RestoreRequestStatus& result);
  // Forgets and returns the placement from which the product was being bought.
  std::string RemovePurchaseData(const std::string& productId);

  std::vector<ProductData> m_ProductDataList;
  std::vector<std::string> m_RemoveAdsList;
  std::map<std::string, std::string> m_InPurchaseDic;
};

}  // namespace sumweave
