/*
 * Logs what the attribution service reports and settles which campaign the install belongs to.
 * Initialize starts the service with this object as its listener, and results then arrive through
 * the callbacks. Of these, onConversionDataSuccess alone does more than log: it announces the
 * source of a first launch and stores the campaign in the preferences.
 */
#include "nuvolo/attribution/nuvolo_apps_flyer_obj.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/analytics/param_json.h"
#include "nuvolo/events/nuvo_event_handler.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave::Nuvolo {
namespace {

void Log(std::string_view callback, const auto& detail) {
  NuvoLogger::Log("Attribution", fmt::format("{}: {}", callback, detail));
}

// A field that is present but holds none counts as missing, so it takes the fallback too.
ParamValue ValueOr(const EventParams& data, std::string_view name, ParamValue fallback) {
  const ParamValue* value = data.Find(name);
  return value && !value->IsNone() ? *value : fallback;
}

// The fallback is the text "null", so all three names are present whatever the service left out.
// "ad" is filled from "adgroup_id".
EventParams SourceOf(const EventParams& data) {
  return {{"campaign", ValueOr(data, "campaign", "null")},
          {"adset", ValueOr(data, "adset", "null")},
          {"ad", ValueOr(data, "adgroup_id", "null")}};
}

Attribution GetAttribution(const EventParams& data) {
  Attribution attribution;
  for (const auto& [name, value] : SourceOf(data)) attribution[name] = value.Text();
  return attribution;
}

}  // namespace

void NuvoloAppsFlyerObj::Initialize(const std::string& devKey, const std::string& appId, bool isDebug) {
  auto& service = Service<AttributionService>();
  service.Start({.devKey = devKey, .appId = appId, .isDebug = isDebug, .collectConsentData = true}, *this);
  AnalyticsManager::UserProperty("AppsFlyerId", service.InstallId());
}

void NuvoloAppsFlyerObj::onConversionDataSuccess(const std::string& conversionData) {
  Log("onConversionDataSuccess", conversionData);
  const Json object = ParseJson(conversionData);
  // The campaign is written only once, so data that do not read must not settle it as organic.
  if (!object.is_object()) return;
  const EventParams data = ParamsFromJson(object);

  // Without the flag the launch counts as a later one. This runs before the campaign key is looked
  // at, so a stored campaign does not hold the event back.
  if (ValueOr(data, "is_first_launch", false) == true)
    NuvoEventHandler::AttributionChangeEvent(GetAttribution(data));
  if (Prefs().HasKey(kCampaignKey)) return;
  // The stored key also keeps "af_attribution" from going out twice. Data without a campaign are
  // stored as "organic", while the event below carries "null".
  Prefs().SetString(kCampaignKey, ValueOr(data, "campaign", kOrganicCampaign).Text());
  AnalyticsManager::SendEvent("af_attribution", SourceOf(data));
}

// Leaves the campaign key unset, so a later success can still record the campaign.
void NuvoloAppsFlyerObj::onConversionDataFail(const std::string& error) {
  Log("onConversionDataFail", error);
}

void NuvoloAppsFlyerObj::onAppOpenAttribution(const std::string& attributionData) {
  Log("onAppOpenAttribution", attributionData);
}

void NuvoloAppsFlyerObj::onAppOpenAttributionFailure(const std::string& error) {
  Log("onAppOpenAttributionFailure", error);
}

void NuvoloAppsFlyerObj::OnRequestResponse(int statusCode) { Log("OnRequestResponse", statusCode); }

void NuvoloAppsFlyerObj::OnInAppResponse(int statusCode) { Log("OnInAppResponse", statusCode); }

}  // namespace sumweave::Nuvolo
