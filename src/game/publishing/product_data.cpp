/*
 * Turns the JSON product list into `ProductData` records, with enums written as their member
 * names.
 */
#include "game/publishing/product_data.h"

#include "common/enum_util.h"
#include "common/json_fields.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace sumweave {
namespace {

// The text starts as the name of the present value, so if `Read` leaves it alone the field keeps
// its default. A name that matches no member rejects the key and leaves the field unchanged.
template <class Enum>
void ReadMemberName(JsonFields& fields, std::string_view key, Enum& field) {
  std::string name(EnumName(field));
  fields.Read(key, name);
  const auto member = EnumFromName<Enum>(name);
  if (!member) return fields.Reject(key);
  field = *member;
}

struct ProductAsset {
  void ReadFields(JsonFields& fields) { fields.Read("dataList", dataList); }

  std::vector<ProductData> dataList;
};

}  // namespace

void ProductData::ReadFields(JsonFields& fields) {
  fields.Read("productId", productId);
  fields.Read("title", title);
  fields.Read("description", description);
  ReadMemberName(fields, "type", type);
  ReadMemberName(fields, "style", style);
  fields.Read("styleIndex", styleIndex);
  fields.Read("price", price);
  fields.Read("discount", discount);
  fields.Read("isRemoveAds", isRemoveAds);
  fields.Read("coin", coin);
  fields.Read("hint", hint);
}

// On an error the list is empty, and `IAPManager` then runs with no products.
std::vector<ProductData> ProductDataList::GetDataList() {
  auto [asset, error] = ParseJsonRecord<ProductAsset>(ReadAsset("ProductDataList.json").value_or(""));
  if (asset) return std::move(asset->dataList);
  LogError("The product list does not read: {}", error);
  return {};
}

}  // namespace sumweave
