/*
 * Checks when a banner is requested, shown and hidden, on the default path and on the one chosen
 * by remote configuration. The view records the anchor of the visible banner, while requests shows
 * which units were asked for, so loading and showing can be told apart.
 */
#include "nuvolo/ads/ads_test.h"

namespace sumweave::Nuvolo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const RemoteValues kMediationPath{{"banner_logic_config", "false"}};

class BannerTest : public AdsTest {};

TEST_F(BannerTest, FollowsTheGamesWishOnEitherPathUntilItIsRemoved) {
  for (const RemoteValues& path : {RemoteValues(), kMediationPath}) {
    Restart();
    StartAds(path, Formats::Banner);
    Wait(1);
    EXPECT_TRUE(AdManager::IsBannerLoaded());
    EXPECT_FALSE(view.banner);

    AdManager::ShowBanner();
    Step();
    EXPECT_EQ(view.banner, BannerAnchor::BottomCenter);
    EXPECT_THAT(Values("banner_ad_impression", "placement_id"), ElementsAre("banner"));
    AdManager::HideBanner();
    EXPECT_FALSE(view.banner);

    AdManager::ShowBanner();
    AdManager::RemoveAds();
    AdManager::ShowBanner();
    EXPECT_FALSE(view.banner);
  }
}

TEST_F(BannerTest, AWishMadeBeforeTheStartIsKeptAndTheUnreportedNetworkStaysSo) {
  Ads().network.script.networkName = "QuillbayAds";
  config.bannerPosition = AdPosition::Top;
  // The wish comes before Initialize and has to be remembered until the banner has loaded.
  AdManager::ShowBanner();
  StartAds({}, Formats::Banner);
  Wait(1);
  EXPECT_EQ(view.banner, BannerAnchor::TopCenter);
  // Values skips events that lack the parameter, so this says that no ad_impression event names
  // its source.
  EXPECT_THAT(Values("ad_impression", "ad_source"), IsEmpty());
}

TEST_F(BannerTest, IsNeverCreatedWhenSwitchedOff) {
  StartAds({{"banner_enable", "false"}}, Formats::Banner);
  AdManager::ShowBanner();
  Wait(1);
  EXPECT_THAT(requests, IsEmpty());
}

TEST_F(BannerTest, TheMediationPathBidsFirstUnlessTheBiddingNetworkFailedToStart) {
  StartAds(kMediationPath, Formats::BannerWithBidding);
  Wait(1);
  EXPECT_THAT(requests, ElementsAre("slot", "banner"));
  EXPECT_EQ(Ads().mediation.Settings().GetOr("banner/bid_response", ""), "320x50");

  Restart();
  StartAds(kMediationPath, Formats::BannerWithBidding);
  // The bid has been requested but not yet answered at this point.
  AdManager::RemoveAds();
  Wait(1);
  EXPECT_THAT(requests, ElementsAre("slot")) << "a late bid creates no banner";

  Restart();
  // Restart installs the services anew, so the error is set after it. With no bid to wait for, the
  // banner is requested within StartAds.
  Ads().bidding.startError = "no such app";
  StartAds(kMediationPath, Formats::BannerWithBidding);
  EXPECT_THAT(SentNames(), Contains("ad_init_catch"));
  EXPECT_THAT(requests, ElementsAre("banner"));
}

}  // namespace
}  // namespace sumweave::Nuvolo
