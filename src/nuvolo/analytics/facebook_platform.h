#pragma once

#include "nuvolo/analytics/analytics_platform.h"

namespace sumweave::Nuvolo {

// The back end over the social network's app-events service.
class FacebookPlatform final : public AnalyticsPlatform {
 public:
  // The preference that holds the address of the deep link that led to the install.
  static constexpr char kCampaignKey[] = "FBCampaign";

  void Init(std::function<void()> onInitializeComplete) override;
  void SendEvent(const std::string& eventName, const EventParams& parameters) override;
  void Purchase(const PurchaseRecord& purchase) override;

  // Conversions, each reported as one of the network's standard events while its service runs.
  static void SendRemoveAd();
  static void SendDailyInterstitialEvent();
  static void SendDailyRewardVideoEvent();
  static void SendRewardedAdShow();
  static void SendInterstitialShow();
  static void SendLevelComplete();
  // Reports ad revenue as a purchase, if remote configuration asks for that.
  static void SendIAAAdEvent(float price);
};

}  // namespace sumweave::Nuvolo
