/*
 * Sells the products of a catalogue and records each sale in a ledger file until it is handed
 * over, or for good if it isn't consumable. A purchase passes from InitiatePurchase to the sheet,
 * then to OnSheetAnswered, which writes the ledger before Deliver calls the listener. Initialize
 * has to succeed first, as it sets the catalogue and the listener that the other steps use.
 * Outcomes reach the listener from deferred actions, not from inside the call that asked for them.
 */
#include "services/local/local_store.h"

#include <algorithm>

#include "common/number_text.h"

namespace sumweave {
namespace {

// How each language writes an amount of US dollars: the words around the number and its decimal mark.
struct DollarStyle {
  std::string_view language;
  std::string_view before, after;
  char decimalMark;
};

constexpr DollarStyle kDollarStyles[] = {
    {"en", "$", "", '.'},    {"ja", "$", "", '.'},    {"ko", "US$", "", '.'},  {"de", "", " $", ','},
    {"fr", "", " $US", ','}, {"es", "", " US$", ','}, {"pt", "US$ ", "", ','}, {"it", "", " USD", ','},
};

}  // namespace

std::string DollarPriceText(float price, std::string_view language) {
  const auto style = std::ranges::find(kDollarStyles, language, &DollarStyle::language);
  // English must stay the first row, because it serves every language that has none of its own.
  const DollarStyle& chosen = style == std::end(kDollarStyles) ? kDollarStyles[0] : *style;
  std::string number = fmt::format("{:.2f}", price);
  // The number has two decimals and no grouping, so its only '.' is the decimal mark. For 1234.5
  // in "fr", "1234.50" becomes "1234,50" and the result is "1234,50 $US".
  std::ranges::replace(number, '.', chosen.decimalMark);
  return fmt::format("{}{}{}", chosen.before, number, chosen.after);
}

LocalStore::LocalStore(const std::filesystem::path& dataDir) : m_LedgerFile(dataDir / "store-ledger.json") {
  KeptTextMap ledger = ReadKeptTextMap(m_LedgerFile);
  m_Ledger = std::move(ledger.map);
  // When this is false, WriteLedger fails every time, so a confirmed purchase ends as a failure
  // instead of a delivery.
  m_CanWriteLedger = ledger.canWrite;
}

void LocalStore::Initialize(std::vector<ProductDefinition> catalogue, StoreListener& listener) {
  Later([this, catalogue, &listener] {
    // A failed start leaves the catalogue and the listener as they were. After a first start that
    // fails, Products is therefore empty.
    if (TakeFailure(script.failedStarts)) {
      return listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                         "The store is closed");
    }
    m_Catalogue = catalogue;
    // Set before OnInitialized, so that the listener can already ask for products or buy from
    // inside it, and before DeliverOwned, which calls through this pointer.
    m_Listener = &listener;
    listener.OnInitialized();
    DeliverOwned();
  });
}

std::vector<StoreProduct> LocalStore::Products() const {
  std::vector<StoreProduct> products;
  for (const ProductDefinition& definition : m_Catalogue) products.push_back(Describe(definition));
  return products;
}

StoreProduct LocalStore::Describe(const ProductDefinition& definition) const {
  StoreProduct product = {
      .id = definition.id,
      .type = definition.type,
      .availableToPurchase = true,
      .localizedTitle = definition.title,
      .localizedPriceString = DollarPriceText(definition.defaultPrice, TheDevice().Facts().language),
      .localizedPrice = WidenAsWritten(definition.defaultPrice),
      .isoCurrencyCode = "USD"};
  // Only a product in the ledger gets a transaction and a receipt. A ledger entry "local-5" gives
  // the receipt "receipt:local-5".
  if (const auto entry = m_Ledger.find(definition.id); entry != m_Ledger.end()) {
    product.transactionId = entry->second;
    product.receipt = "receipt:" + entry->second;
  }
  return product;
}

void LocalStore::InitiatePurchase(const std::string& productId) {
  const auto definition = std::ranges::find(m_Catalogue, productId, &ProductDefinition::id);
  if (definition == m_Catalogue.end()) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
  // A delivered consumable has left the ledger and can be bought again, while any other product
  // stays in it and is refused here.
  if (m_Ledger.contains(productId)) return Fail(productId, PurchaseFailureReason::DuplicateTransaction);
  if (!m_View) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
  // The open sheet will answer. A failure now would make its purchase look unasked for.
  if (std::exchange(m_IsSheetOpen, true)) return;

  // The definition is captured by value, because the iterator points into the catalogue, which
  // another Initialize would replace while the sheet is open.
  m_View->Show(Describe(*definition), Guard([this, definition = *definition](bool isConfirmed) {
                 Later([this, definition, isConfirmed] { OnSheetAnswered(definition, isConfirmed); });
               }));
}

void LocalStore::OnSheetAnswered(const ProductDefinition& definition, bool isConfirmed) {
  // Cleared before any return, so that the next purchase can open a sheet however this one ends.
  m_IsSheetOpen = false;
  if (!isConfirmed) return Fail(definition.id, PurchaseFailureReason::UserCancelled);
  if (TakeFailure(script.declinedPayments))
    return Fail(definition.id, PurchaseFailureReason::PaymentDeclined);

  // Recorded and saved before delivery. If the game is killed in between, the next start finds the
  // entry and DeliverOwned hands the product over.
  m_Ledger[definition.id] = fmt::format("local-{}", TheClock().Now().time_since_epoch().count());
  if (!WriteLedger()) {
    // Taken back, since an entry left in memory would make the product count as owned and refuse
    // another try as a duplicate.
    m_Ledger.erase(definition.id);
    return Fail(definition.id, PurchaseFailureReason::Unknown);
  }
  Deliver(definition);
}

void LocalStore::RestoreTransactions(std::function<void(bool succeeded)> onFinished) {
  Later([this, onFinished] {
    const bool succeeded = !TakeFailure(script.failedRestores);
    // Deliveries come before the report, so the listener has received every owned product by the
    // time `onFinished` runs.
    if (succeeded) DeliverOwned();
    Call(onFinished, succeeded);
  });
}

void LocalStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
  Later([this, productId, reason] {
    // There is no listener until a start has succeeded.
    if (m_Listener) m_Listener->OnPurchaseFailed(productId, {reason});
  });
}

void LocalStore::Deliver(const ProductDefinition& definition) {
  // Must come before the erase below, because Describe takes the receipt from the ledger.
  m_Listener->ProcessPurchase(Describe(definition));
  if (definition.type != ProductType::Consumable) return;

  m_Ledger.erase(definition.id);
  // The file forgets it only after this frame has saved what it granted, so a kill in between loses nothing.
  Later([this] {
    if (!WriteLedger()) LogWarning("Could not write {}", m_LedgerFile.string());
  });
}

// A ledger that could neither be read nor moved aside is never written over.
bool LocalStore::WriteLedger() const { return m_CanWriteLedger && WriteTextMap(m_LedgerFile, m_Ledger); }

void LocalStore::DeliverOwned() {
  // Walks the catalogue and not the ledger, from which Deliver erases consumables during the loop.
  // An entry whose product is not in the catalogue is kept but not delivered.
  for (const ProductDefinition& definition : m_Catalogue) {
    if (m_Ledger.contains(definition.id)) Deliver(definition);
  }
}

}  // namespace sumweave
