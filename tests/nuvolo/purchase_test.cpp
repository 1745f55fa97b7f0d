#include "common/enum_util.h"
#include "engine/core/files.h"
#include "nuvolo/publisher_test.h"
#include "nuvolo/purchase/purchase_manager.h"
#include "nuvolo/sdk/nuvolo_settings.h"
#include "services/local/text_map_file.h"

namespace sumweave::Nuvolo {
namespace {

class PurchaseTest : public PublisherTest {
 protected:
  void StartStore() {
    const PurchaseConfig config = {.productDict = {{"noads", ProductType::NonConsumable, 4.99f, "No Ads"},
                                                   {"coins", ProductType::Consumable, 1}},
                                   .onPurchaseCallback = [this](const PurchaseRequestStatus& status) {
                                     // A failure is recorded by its reason, as in "noads
                                     // UserCancelled", since FAIL alone would not tell the cases
                                     // apart.
                                     const bool failed = status.purchaseResult == PurchaseResult::FAIL;
                                     Hear(status.productId, failed ? EnumName(status.purchaseFailureReason)
                                                                   : EnumName(status.purchaseResult));
                                   }};
    PurchaseManager::Initialize(config,
                                [this](const auto& status) { Hear("start", EnumName(status.initResult)); });
    Settle();
  }

  void Buy(const std::string& productId, bool isConfirmed = true) {
    PurchaseManager::InitiatePurchase(productId, "home");
    Settle();
    // A refused request, for an unknown product or one already owned, opens no sheet, so there may
    // be nothing to answer.
    if (sheet.answer) AnswerStoreSheet(isConfirmed);
  }

  void Restore() {
    PurchaseManager::RestorePurchases(
        [this](const auto& status) { Hear("restore", EnumName(status.requestResult)); });
    Settle();
  }

  // Empties the list, so that the next check sees just what came after this one.
  std::vector<std::string> TakeHeard() { return std::exchange(m_Heard, {}); }

 private:
  void Hear(std::string_view subject, std::string_view result) {
    m_Heard.push_back(fmt::format("{} {}", subject, result));
  }

  std::vector<std::string> m_Heard;
};

TEST_F(PurchaseTest, APurchaseIsReportedOnceAndRestoredInLaterLaunches) {
  NuvoloSettings::Instance().AndroidAppsFlyerDevKey = "key";
  Start();
  StartStore();
  ForgetSent();
  Buy("noads");
  EXPECT_THAT(TakeHeard(), ElementsAre("start SUCCESS", "noads SUCCESS"));
  EXPECT_THAT(SentNames(),
              ElementsAre("purchase", "iap_pay_success", "aeo_revenue_fullscreen_iap", "aeo_troas_iap"));
  EXPECT_THAT(SentParams("iap_pay_success"),
              ElementsAre(AllOf(HasSubstr(R"("currency":"USD","price":4.99,"order_id":"local-)"),
                                HasSubstr(R"("product_id":"noads","scene":"home","price_usd":4.99})"))));
  EXPECT_THAT(SentParams("af_purchase", "attribution"),
              ElementsAre(HasSubstr(R"("af_content_type":"No Ads")")));
  EXPECT_THAT(SentParams("fb_mobile_purchase", "social"), SizeIs(1));

  // Ownership has to come back from the store's ledger, not from the preferences.
  Prefs().DeleteAll();
  Restart();
  EXPECT_FALSE(PurchaseManager::IsProductPurchased("noads"));
  StartStore();
  EXPECT_TRUE(PurchaseManager::IsProductPurchased("noads"));
  Restore();
  // The store reports the owned product when it starts, and once more when a restore is asked for.
  EXPECT_THAT(TakeHeard(), ElementsAre("start SUCCESS", "noads RESTORE", "restore START", "noads RESTORE",
                                       "restore SUCCESS"));
  // A restored product was paid for in an earlier launch, so it isn't tracked as a new purchase.
  EXPECT_THAT(SentParams("purchase"), IsEmpty());
}

TEST_F(PurchaseTest, FailuresGrantNothingAndLeaveTheStoreUsable) {
  Start(/*isDebugMode=*/true);
  StartStore();
  Buy("noads", /*isConfirmed=*/false);
  // The declined payment is used up by the next purchase, so a later one for the same product can
  // succeed.
  Services().store.script = {.declinedPayments = 1, .failedRestores = 1};
  Buy("noads");
  Buy("unknown");
  Restore();
  EXPECT_FALSE(PurchaseManager::IsProductPurchased("noads"));
  Buy("noads");
  Buy("noads");
  EXPECT_THAT(TakeHeard(), ElementsAre("start SUCCESS", "noads UserCancelled", "noads PaymentDeclined",
                                       "unknown ProductUnavailable", "restore START", "restore FAIL",
                                       "noads SUCCESS", "noads DuplicateTransaction"));
  EXPECT_THAT(SentNames(), IsEmpty()) << "nothing is tracked in debug mode";
}

TEST_F(PurchaseTest, AStoreThatFailedToStartIsAskedAgainByTheNextRequest) {
  // The first failure meets the start itself and the second the start that Buy sets off. Restore
  // is answered with NOTINITIALIZE, but it sets off a third start, which succeeds. The purchase
  // asked for in between is not made up for.
  Services().store.script.failedStarts = 2;
  StartStore();
  Buy("noads");
  Restore();
  EXPECT_THAT(TakeHeard(), ElementsAre("start FAIL", "start FAIL", "restore NOTINITIALIZE", "start SUCCESS"));
}

TEST_F(PurchaseTest, AConsumableIsGrantedEvenAfterARestoreWasAskedFor) {
  StartStore();
  // The sheet is left open on purpose, so that the restore begins and ends before the payment is
  // confirmed. The purchase must still be reported as SUCCESS and not as RESTORE.
  PurchaseManager::InitiatePurchase("coins", "home");
  Restore();
  AnswerStoreSheet(true);
  EXPECT_THAT(TakeHeard(), ElementsAre("start SUCCESS", "restore START", "restore SUCCESS", "coins SUCCESS"));
}

TEST_F(PurchaseTest, AConsumableComesAgainOnlyIfTheAppDiedWhileItWasHandedOver) {
  StartStore();
  PurchaseManager::InitiatePurchase("coins", "home");
  CallOnce(sheet.answer, true);
  // A single step after the payment leaves the handover unfinished when the app is killed.
  Step();
  Kill();
  Launch();
  InstallServices();
  // Drops what was heard before the kill, so the list holds just the later launches: coins come
  // again in the first and not in the second.
  TakeHeard();
  StartStore();
  Restart();
  StartStore();
  EXPECT_THAT(TakeHeard(), ElementsAre("start SUCCESS", "coins SUCCESS", "start SUCCESS"));
}

// A ledger that gives nothing, cut short or past the size limit, is set aside before the next purchase writes
// a new one, so that what it held is not lost.
TEST_F(PurchaseTest, ALedgerThatCantBeReadIsKeptAsideBeforeAPurchaseWritesANewOne) {
  const std::filesystem::path ledger = dataDir / "store-ledger.json";
  // The first text lacks its closing brace. The second is well formed, but its padding alone is as
  // long as the size limit, so the whole exceeds it.
  const std::string contents[] = {
      R"({"noads": "local-1")",
      fmt::format(R"({{"noads": "local-1", "padding": "{}"}})", std::string(kMaxTextMapBytes, ' '))};
  // The first name is taken in the second round, so the next file gets a number and neither is
  // overwritten.
  const char* asides[] = {"store-ledger.json.damaged", "store-ledger.json.damaged-2"};
  for (int index = 0; index < 2; ++index) {
    std::ofstream(ledger) << contents[index];
    Restart();
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr(fmt::format("it is kept as {}", (dataDir / asides[index]).string()))));
    StartStore();
    Buy("noads");
    // The unreadable ledger grants nothing, so noads can be bought again instead of being a
    // duplicate.
    EXPECT_THAT(TakeHeard(), ElementsAre("start SUCCESS", "noads SUCCESS"));
    EXPECT_EQ(ReadFile(dataDir / asides[index]), contents[index]);
    EXPECT_THAT(ReadTextMap(ledger).value_or(TextMap()), Contains(testing::Key("noads")));
  }
}

TEST_F(PurchaseTest, ThePriceTextIsRememberedForWhenTheStoreIsNotReady) {
  // No price from the store is known yet, so the text is made from the fallback of 2.5.
  EXPECT_EQ(PurchaseManager::GetLocalizedPriceString("coins", 2.5), "$2.5");
  StartStore();
  EXPECT_EQ(PurchaseManager::GetLocalizedPriceString("coins", 2.5), "$1.00");
  Restart();
  // The store isn't started in this launch, so the text has to come from what the one before it
  // remembered.
  EXPECT_EQ(PurchaseManager::GetLocalizedPriceString("coins", 2.5), "$1.00");
}

TEST_F(PurchaseTest, TheStoreWritesThePriceInTheDevicesLanguage) {
  // Set before the store starts, because the price text is fixed in the device's language from
  // then on.
  device.facts.language = "de";
  StartStore();
  EXPECT_EQ(PurchaseManager::GetLocalizedPriceString("coins", 2.5), "1,00 $");
}

}  // namespace
}  // namespace sumweave::Nuvolo
