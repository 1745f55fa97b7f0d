#pragma once

#include <string>
#include <vector>

#include "services/store_service.h"

namespace sumweave {

class JsonFields;

enum class ProductStyle { RemoveAds, RemoveAdsCoin, Coin, Hint, Bundle };

struct ProductData {
  void ReadFields(JsonFields& fields);
  ProductData Copy() const { return *this; }

  std::string productId;
  std::string title;
  std::string description;
  ProductType type = ProductType::Consumable;
  ProductStyle style = ProductStyle::RemoveAds;
  int styleIndex = 0;
  // In US dollars; shown until the store gives a price, and reported to analytics.
  double price = 0;
  int discount = 0;

  // What a purchase grants.
  bool isRemoveAds = false;
  int coin = 0;
  int hint = 0;
};

namespace ProductDataList {

// The products of the asset "ProductDataList.json", in its order; none when it does not read.
std::vector<ProductData> GetDataList();

}  // namespace ProductDataList
}  // namespace sumweave
