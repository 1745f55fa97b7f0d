/*
 * Buys, restores and fails to buy products against a scripted store, and checks when the no-ads
 * offer pops up. A purchase takes two steps: BuyProduct() opens the store's sheet under a loading
 * cover, and AnswerStoreSheet() then accepts or declines it. Results are read from the ad-removal
 * flag, the wallet, the toasts and the sent events. Restart() stands for a new launch on the same
 * save.
 */
#include "game/publishing/iap_manager.h"

#include "common/event_manager.h"
#include "common/event_name.h"
#include "game/frame/language_controller.h"
#include "game/publishing/publishing_test.h"
#include "game/publishing/sale_manager.h"
#include "nuvolo/ads/ad_manager.h"

namespace sumweave {
namespace {

class IAPManagerTest : public PublishingTest {
 protected:
  static IAPManager& Shop() { return IAPManager::Instance(); }
  // Just starts the purchase; a test has to answer the store's sheet to finish it. It needs a
  // product list with a no-ads product, since the result is used without a check.
  static void BuyNoAds() { Shop().BuyProduct(Shop().GetNoAdsProduct()->productId, "home"); }
  static bool IsCovered() { return UIManager::Instance().HasUIShow(Panel::PurchaseLoading); }
  static auto IsText(LanguageKey key) { return testing::Eq(Translate(key)); }
};

TEST_F(IAPManagerTest, BuyingRemovesAdsAndTheStoreBringsThatBackAfterTheDataAreLost) {
  Start();
  Object dialog;
  const ProductData* bought = nullptr;
  EventManager::Instance().RegisterEvent(
      EventName::IAP_EVENT_PURCHASE_SUCCESS, dialog,
      [&](const EventInfo& info) { bought = info.Value.As<const ProductData*>().value_or(nullptr); });
  BuyNoAds();
  EXPECT_TRUE(IsCovered());
  AnswerStoreSheet(true);

  EXPECT_TRUE(IAPManager::IsRemoveAd());
  EXPECT_TRUE(Nuvolo::AdManager::IsRemovedAds());
  // Compares pointers: the event hands out the shop's own product entry.
  EXPECT_EQ(bought, Shop().GetNoAdsProduct());
  EXPECT_FALSE(IsCovered());
  EXPECT_THAT(ShownToasts(), ElementsAre(IsText(LanguageKey::k_ads_tips_sucess)));
  EXPECT_THAT(SentParams("iap_purchase_success"),
              ElementsAre(EndsWith(R"("item_price":4.99,"is_in_game":0,"scene":"home"})")));
  EXPECT_THAT(Shop().GetShopProductList(), IsEmpty());

  // Wipes the saved flag, so after the restart it can come only from the store's record of the
  // purchase. It comes back silently, without a toast.
  Prefs().DeleteAll();
  Restart();
  EXPECT_TRUE(IAPManager::IsRemoveAd());
  EXPECT_TRUE(Nuvolo::AdManager::IsRemovedAds());
  EXPECT_THAT(ShownToasts(), IsEmpty());
}

TEST_F(IAPManagerTest, EveryFailureIsToldAndRemovesNothing) {
  // Three different failures follow: a store start scripted to fail, a device that is offline, and
  // a sheet that the player declines. Each shows the same toast, which makes three in all.
  Services().store.script.failedStarts = 1;
  Start();
  BuyNoAds();
  Settle();
  device.isOnline = false;
  BuyNoAds();
  EXPECT_FALSE(IsCovered());

  device.isOnline = true;
  BuyNoAds();
  AnswerStoreSheet(false);
  EXPECT_THAT(ShownToasts(), AllOf(SizeIs(3), Each(IsText(LanguageKey::k_ads_tips_fail))));
  EXPECT_FALSE(IAPManager::IsRemoveAd());
}

TEST_F(IAPManagerTest, ARestoreTellsItsOutcomeAndNeverBringsAdsBack) {
  // Set without a purchase, so the store has nothing to give back. Neither a restore that succeeds
  // nor one that fails may clear the flag.
  IAPManager::SetIsRemoveAd(true);
  for (const int failures : {0, 1}) {
    Restart();
    Services().store.script.failedRestores = failures;
    Shop().Restore();
    Settle();
    EXPECT_THAT(ShownToasts(), ElementsAre(IsText(LanguageKey::k_ads_tips_restore_start),
                                           IsText(failures ? LanguageKey::k_ads_tips_restore_fail
                                                           : LanguageKey::k_ads_tips_restore_sucess)));
    EXPECT_TRUE(IAPManager::IsRemoveAd());
  }
}

TEST_F(IAPManagerTest, ABundleGrantsItsCoinsAndHints) {
  std::ofstream(dataDir / "ProductDataList.json")
      << R"({"dataList":[{"productId":"bundle","type":"Consumable","style":"Bundle","coin":500,"hint":3}]})";
  // Builds an assets folder that differs in one file. Linking fails for the product list, which
  // already exists there, and the error code absorbs that, so the list written above stays in
  // place.
  for (const auto& entry : std::filesystem::directory_iterator(assetsDir)) {
    std::error_code alreadyThere;
    std::filesystem::create_symlink(entry.path(), dataDir / entry.path().filename(), alreadyThere);
  }
  assetsDir = dataDir;
  // The new list takes effect with a fresh launch. It has no no-ads product, hence the null
  // pointer at the end.
  Restart();

  const ConsumableManager& wallet = ConsumableManager::Instance();
  const int coins = wallet.GetCurrencyNum(CurrencyType::Coin);
  const int hints = wallet.GetPropNum(PropType::Hint);
  Shop().BuyProduct("bundle", "shop");
  AnswerStoreSheet(true);
  EXPECT_EQ(wallet.GetCurrencyNum(CurrencyType::Coin), coins + 500);
  EXPECT_EQ(wallet.GetPropNum(PropType::Hint), hints + 3);
  EXPECT_FALSE(IAPManager::IsRemoveAd());
  EXPECT_EQ(Shop().GetNoAdsProduct(), nullptr);
}

class SaleManagerTest : public PublishingTest {
 protected:
  // "o" for each asking that opened the offer, "." for each that went straight on.
  static std::string Ask(int times) {
    std::string outcomes;
    for (int i = 0; i < times; ++i) {
      SaleManager::Instance().TryPopNoAdSale([&] { outcomes += '.'; });
      if (UIManager::Instance().HasOpenDailogOrPanel()) outcomes += 'o';
      // Closes the offer again, so that the check above sees only what the next asking opens.
      UIManager::Instance().CloseAllShowUI();
    }
    return outcomes;
  }
};

TEST_F(SaleManagerTest, TheOfferComesOnceADayDuringTheFirstWeek) {
  Start();
  PlayerModule::SetTotalCompleteNum(11);
  EXPECT_EQ(Ask(3), "...");
  // The twelfth finished game brings the first offer at the very next asking; eleven are not
  // enough.
  PlayerModule::SetTotalCompleteNum(12);
  EXPECT_EQ(Ask(2), "o.");

  // On each later day the first launch is asked twice without result. The second launch opens the
  // offer at its third asking, so askings don't add up over launches. The third launch shows that
  // one offer uses up the day, and day 8 lies past the week.
  for (int day = 2; day <= 8; ++day) {
    Restart(kDay);
    EXPECT_EQ(Ask(2), "..");
    Restart();
    EXPECT_EQ(Ask(4), day <= 7 ? "..o." : "....") << day;
    Restart();
    EXPECT_EQ(Ask(4), "....");
  }
}

}  // namespace
}  // namespace sumweave
