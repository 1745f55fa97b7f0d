#pragma once

#include <filesystem>

#include "services/local/local_service.h"
#include "services/local/store_sheet_view.h"
#include "services/local/text_map_file.h"
#include "services/store_service.h"

namespace sumweave {

// A price in US dollars as a store writes it for a reader of `language` (ISO 639-1): "$4.99", "4,99 $".
// Languages it doesn't know write it as English does.
std::string DollarPriceText(float price, std::string_view language);

// Stands in for the app store. It sells at the default prices and charges nothing. Its ledger of receipts is
// a file of its own, so that a purchase can be restored after the game's data were lost.
class LocalStore final : public LocalService, public StoreService {
 public:
  explicit LocalStore(const std::filesystem::path& dataDir);

  // Without a view nothing can be bought.
  void SetView(StoreSheetView& view) { m_View = view; }

  void Initialize(std::vector<ProductDefinition> catalogue, StoreListener& listener) override;
  std::vector<StoreProduct> Products() const override;
  void InitiatePurchase(const std::string& productId) override;
  void RestoreTransactions(std::function<void(bool succeeded)> onFinished) override;

  struct Script {
    int failedStarts = 0;
    int declinedPayments = 0;
    int failedRestores = 0;
  } script;

 private:
  StoreProduct Describe(const ProductDefinition& definition) const;
  void OnSheetAnswered(const ProductDefinition& definition, bool isConfirmed);
  void Fail(const std::string& productId, PurchaseFailureReason reason);
  void Deliver(const ProductDefinition& definition);
  void DeliverOwned();
  bool WriteLedger() const;

  std::filesystem::path m_LedgerFile;
  // The transaction of each product that is owned, or consumable and not yet handed over.
  TextMap m_Ledger;
  bool m_CanWriteLedger = true;
  std::vector<ProductDefinition> m_Catalogue;
  StoreListener* m_Listener = nullptr;
  Handle<StoreSheetView> m_View;
  bool m_IsSheetOpen = false;
};

}  // namespace sumweave
