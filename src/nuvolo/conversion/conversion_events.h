#pragma once

#include <string>

namespace sumweave::Nuvolo {

// What a counting rule counts.
enum class AccrueEventId { None, Interstitial, Rewarded, Level, FullscreenAd };

// Turns ad revenue, ad counts, launches, active days, won levels and purchases into conversion events for
// advertising campaigns, by the rules that remote configuration supplies. Revenues are in US dollars.
namespace EventManager {

void TriggerImpressionEvent(double revenue);
void TriggerTcpaEvent(double value);
void TriggerTroasEvent(double value);
void TriggerAccrueEvent(AccrueEventId source);
void TriggerFbAdsToPurchaseEvent(float revenue);
// Counts a fill toward each floor that it reaches. `format` is as in `AnalyticsPreference`.
void AnalyticFillEcpm(int format, double value);

void HandleLevelSuccessEvent(int levelId);
// Sent for every full-screen ad and purchase, once a purchase or enough ads in one day have unlocked it.
void TriggerFullscreenIAPEvent(double revenue, const std::string& currency, bool isPurchase);

// The first launch of a calendar day has happened; its events go out with the launch's rules.
void MarkActiveDay(bool isConsecutive);
// The rules that run once in each launch.
void TriggerRemoteConfigEvents();
// Makes the next trigger read the rule lists again.
void OnConfigUpdated();

// Reports the player's group in a test, once for each install.
void ABUserProperty(const std::string& name, const std::string& param, const std::string& value);

}  // namespace EventManager
}  // namespace sumweave::Nuvolo
