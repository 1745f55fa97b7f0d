#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "common/date_time.h"
#include "engine/core/object.h"
#include "nuvolo/ads/ad_format.h"
#include "nuvolo/ads/ad_request.h"
#include "nuvolo/conversion/ad_events.h"
#include "services/ad_mediation_service.h"

namespace sumweave::Nuvolo {

// The base of every full-screen format: it names requests with keys, and keeps track of the show in progress.
class Ad : public Object {
 public:
  // Subscribes and makes the first load. Called once, right after construction.
  virtual void Start() = 0;
  virtual void OnApplicationResumeEvent() {}

 protected:
  Ad(AdFormat format, std::string baseAdId, std::string amazonSlotId);

  static AdMediationService& Mediation();
  static std::string NewRequestKey();

  // Makes the key of the latest request, and remembers it for a unit that is not empty.
  void GenerateReqeustKey(const std::string& adUnitId = {});
  // Sends "ad_request", "ad_filled" or "ad_request_failed" in this format.
  void ReportRequest(const std::string& eventName, AdRequestReport request) const;
  // Runs `load` at once, except that a unit's first load waits for a header bid when there is a slot.
  void LoadAfterBid(const std::string& adUnitId, std::function<void()> load);
  void CacheFilledTime(const std::string& adUnitId);

  // The unit's request key and fill time become those of the show.
  void ShowAd(const std::string& adUnitId);
  void ClearShowedReqeustKey(const std::string& adUnitId = {});
  // The milliseconds since the shown ad was filled, and since it was shown.
  int GetStorageTime() const;
  int GetImpressionTime() const;
  // Sends "ad_show" if the mediation service can describe the unit's ad.
  void ReportAdShow(const std::string& adUnitId, const std::string& placement) const;
  void ReportTriggerAndShow(const std::string& adUnitId, const std::string& placement, int cacheSize,
                            const EventParams& extra = {}) const;
  // Adds the request key of the show.
  void ReportLifecycle(AdLifecycle stage, AdReport report) const;

  // All formats share `AdState::AdShown`, so that flag cannot tell whose show is open. This can.
  bool IsShowOpen() const { return m_IsShowOpen; }
  void OpenShow();
  void CloseShow();

  const AdFormat format;
  // The default unit, which has no floor.
  const std::string baseAdId;
  const std::string amazonSlotId;
  std::string requestKey;
  std::string showingRequestKey;
  DateTime showingFilledTime;
  AdDismissHandler onDismissHandler;

 private:
  std::map<std::string, std::string> requestKeyDict;
  std::map<std::string, DateTime> filledTimeDict;
  DateTime showingTime;
  std::set<std::string> m_UnitsWithBid;
  bool m_IsShowOpen = false;
};

}  // namespace sumweave::Nuvolo
