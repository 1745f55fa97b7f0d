/*
 * Keeps the product list, runs purchases and restores through the store, and holds the no-ads
 * flag. A purchase notes its placement in `m_InPurchaseDic`, goes to the store and comes back
 * through `OnPurchaseResult`, which grants the goods or drops the note. Purchases and restores
 * both end in `UpdateState`, the one path that saves the flag and tells the ad service and the
 * screens. The products are loaded in `OnInit`, which must come before `InitPurchase` because the
 * store is configured from them.
 */
#include "game/publishing/iap_manager.h"

#include <algorithm>

#include "common/enum_util.h"
#include "common/event_manager.h"
#include "common/event_name.h"
#include "common/player_prefs_util.h"
#include "engine/core/engine.h"
#include "game/economy/consumable_manager.h"
#include "game/economy/source_code.h"
#include "game/frame/language_controller.h"
#include "game/frame/ui_manager.h"
#include "game/levels/level_manager.h"
#include "nuvolo/ads/ad_manager.h"
#include "nuvolo/purchase/purchase_manager.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave {
namespace {

namespace PurchaseManager = Nuvolo::PurchaseManager;

// The flag is kept in the player's preferences, so it holds across launches and can be read before
// the store is ready.
constexpr char kIsRemoveAdKey[] = "IsRemoveAd";

void Log(std::string_view message) { NuvoLogger::Log("IAP", message); }
void Toast(LanguageKey key) { UIManager::Instance().ShowMessage(key); }

// The name that a store without a listing of its own shows: the game's for what the product does, in the
// player's language, else the product list's.
std::string StoreTitle(const ProductData& product) {
  // The choice goes by `style`, not by `isRemoveAds`: a bundle that also removes ads keeps the
  // title of the product list.
  if (product.style == ProductStyle::RemoveAds)
    return LanguageController::Instance().GetTranslate("k_no_ads");
  return product.title;
}

void OnInitializeResult(const Nuvolo::InitRequestStatus& result) {
  LogInfo("Initialize Result: {}, message: {}", EnumName(result.initResult), result.message);
}

}  // namespace

bool IAPManager::IsRemoveAd() { return PlayerPrefsUtil::GetBool(kIsRemoveAdKey); }

void IAPManager::SetIsRemoveAd(bool isRemoveAd) { PlayerPrefsUtil::SetBool(kIsRemoveAdKey, isRemoveAd); }

// `m_ProductDataList` is filled only here. `GetProductData` and `GetShopProductList` hand out
// pointers into it, so adding or removing elements later would leave callers with dangling
// pointers.
void IAPManager::OnInit() {
  m_ProductDataList = ProductDataList::GetDataList();
  for (const ProductData& product : m_ProductDataList) {
    if (product.isRemoveAds) m_RemoveAdsList.push_back(product.productId);
  }
}

void IAPManager::InitPurchase() {
  // `InitSDK` and `BuyProduct` both come here, so a store that is ready must not be configured
  // again.
  if (PurchaseManager::IsInitialized()) return;

  Nuvolo::PurchaseConfig config;
  for (const ProductData& product : m_ProductDataList) {
    config.productDict.push_back(
        {product.productId, product.type, static_cast<float>(product.price), StoreTitle(product)});
    Log(fmt::format("{}: {} - {}", product.productId, EnumName(product.type), product.price));
  }
  config.SetPurchaseResultCallback(
      Guard([this](const Nuvolo::PurchaseRequestStatus& result) { OnPurchaseResult(result); }));
  PurchaseManager::Initialize(config, OnInitializeResult);
}

void IAPManager::BuyProduct(const std::string& productId, const std::string& placement) {
  if (!TheDevice().IsOnline()) return Toast(LanguageKey::k_ads_tips_fail);
  // This starts the store for a later try. The present purchase is dropped, not queued, so the
  // player has to tap again.
  if (!PurchaseManager::IsInitialized()) {
    Toast(LanguageKey::k_ads_tips_fail);
    return InitPurchase();
  }
  UIManager::Instance().ShowUI(Panel::PurchaseLoading);
  Log("Purchase Initiate...");
  // Noted before the store is asked, so that even an immediate result finds its placement. A
  // second purchase of the same product overwrites the first note.
  m_InPurchaseDic[productId] = placement;
  PurchaseManager::InitiatePurchase(productId, placement);
}

void IAPManager::OnPurchaseResult(const Nuvolo::PurchaseRequestStatus& result) {
  const std::string& productId = result.productId;
  LogInfo("Purchase product: {} Result: {}", productId, EnumName(result.purchaseResult));
  // Sent for each outcome, before any goods are granted; listeners that need the goods use the
  // success event instead.
  EventManager::Instance().TriggerEvent(EventName::IAP_EVENT_RESULT, productId);

  switch (result.purchaseResult) {
    case Nuvolo::PurchaseResult::SUCCESS:
      Log("用户支付成功 => " + productId);
      OnPurchaseSuccess(productId);
      break;
    case Nuvolo::PurchaseResult::RESTORE:
      Log("用户Restore成功 => " + productId);
      // A restore grants no coins or hints, only the no-ads state, which is worked out anew from
      // the receipts.
      UpdateState();
      break;
    case Nuvolo::PurchaseResult::FAIL:
      Log(fmt::format("用户支付失败 => {}，error=>{}", productId, EnumName(result.purchaseFailureReason)));
      Toast(LanguageKey::k_ads_tips_fail);
      RemovePurchaseData(productId);
      break;
  }
}

void IAPManager::OnPurchaseSuccess(const std::string& productId) {
  const ProductData* product = GetProductData(productId);
  // Without a record there is no telling what to grant, so the wallet and the no-ads state stay as
  // they are.
  if (!product) return LogError("The store delivered the unknown product {}", productId);

  ConsumableManager& wallet = ConsumableManager::Instance();
  if (product->coin > 0) wallet.GainCurrency(CurrencyType::Coin, product->coin, CoinFrom::kPurchase, false);
  if (product->hint > 0) wallet.GainProp(PropType::Hint, product->hint, HintFrom::kPurchase, false);
  // The wallet and the no-ads state are settled before the success event, so its listeners see the
  // new values.
  UpdateState(productId);

  EventManager::Instance().TriggerEvent(EventName::IAP_EVENT_PURCHASE_SUCCESS, product);
  UIManager::Instance().CloseUI(Panel::PurchaseLoading);
  Toast(LanguageKey::k_ads_tips_sucess);
  // `RemovePurchaseData` gives up the placement while forgetting it, so it can be asked only once
  // per purchase.
  LevelManager::Instance().PurchaseSuccess(productId, RemovePurchaseData(productId));
}

void IAPManager::Restore() {
  Toast(LanguageKey::k_ads_tips_restore_start);
  PurchaseManager::RestorePurchases(
      Guard([this](const Nuvolo::RestoreRequestStatus& result) { OnRestoreResult(result); }));
}

void IAPManager::OnRestoreResult(const Nuvolo::RestoreRequestStatus& result) {
  LogInfo("Restore Result: {}, message: {}", EnumName(result.requestResult), result.message);
  // START only announces that the restore is under way; the final result comes in another call.
  if (result.requestResult == Nuvolo::RestoreResult::START) return;
  if (result.requestResult != Nuvolo::RestoreResult::SUCCESS)
    return Toast(LanguageKey::k_ads_tips_restore_fail);
  Toast(LanguageKey::k_ads_tips_restore_sucess);
  UpdateState();
}

// False does not clear the flag. If ads were removed earlier and a coin pack is bought now,
// `removed` is false, yet `IsRemoveAd()` still gives true and that is what the ad service is told.
void IAPManager::UpdateState(bool removed) {
  if (removed) SetIsRemoveAd(true);
  Nuvolo::AdManager::SetRemoveAdsState(IsRemoveAd());
  if (IsRemoveAd()) Nuvolo::AdManager::RemoveAds();
  EventManager::Instance().TriggerEvent(EventName::IAP_EVENT_UPDATE_NO_ADS_STATE);
}

void IAPManager::UpdateState(const std::string& productId) {
  // The comparison yields a bool and so selects the overload above; passing the id on would
  // recurse.
  UpdateState(std::ranges::count(m_RemoveAdsList, productId) > 0);
}

void IAPManager::UpdateState() { UpdateState(PurchaseManager::IsProductPurchased(m_RemoveAdsList)); }

std::string IAPManager::RemovePurchaseData(const std::string& productId) {
  // `extract` takes the entry out of the map and hands it over. A result with no noted purchase,
  // such as one begun in an earlier launch, yields "default".
  const auto entry = m_InPurchaseDic.extract(productId);
  return entry ? entry.mapped() : "default";
}

const ProductData* IAPManager::GetProductData(const std::string& productId) const {
  const auto found = std::ranges::find(m_ProductDataList, productId, &ProductData::productId);
  return found == m_ProductDataList.end() ? nullptr : &*found;
}

const ProductData* IAPManager::GetNoAdsProduct() const {
  // The first product in list order that removes ads stands for them all, so the order in the
  // asset matters.
  return m_RemoveAdsList.empty() ? nullptr : GetProductData(m_RemoveAdsList.front());
}

std::vector<const ProductData*> IAPManager::GetShopProductList() const {
  std::vector<const ProductData*> products;
  for (const ProductData& product : m_ProductDataList) {
    // Goes by the flag, so bundles that include ad removal leave the shop too.
    if (!product.isRemoveAds || !IsRemoveAd()) products.push_back(&product);
  }
  return products;
}

double IAPManager::GetDefaultPrice(const std::string& productId) const {
  const ProductData* product = GetProductData(productId);
  return product ? product->price : 0;
}

std::string IAPManager::GetLocalizedPrice(const std::string& productId) const {
  // The list price goes along as the fallback; for an unknown product it is 0.
  return PurchaseManager::GetLocalizedPriceString(productId, GetDefaultPrice(productId));
}

}  // namespace sumweave
