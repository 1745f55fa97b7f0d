#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "common/singleton.h"
#include "common/web_request.h"

namespace sumweave {

// The game's clock, which raises "TriggerOneSecond" and "UpdateCDUI" every second.
//
// "Now" is local time. It follows a server's date when one is known. Otherwise it follows the device's clock,
// but only within the game's current day and the next: a clock set back, or days ahead, leaves it standing.
class TimeCenter : public MonoSingleton<TimeCenter> {
 public:
  static constexpr TimeSpan OneDay = TimeSpan::FromDays(1);
  static constexpr TimeSpan OneMinute = TimeSpan::FromMinutes(1);

  // As of the last tick or, with `isUpdate`, of this moment.
  DateTime GetNowTime(bool isUpdate = false);
  DateTime GetNowDate(bool isUpdate = false) { return GetNowTime(isUpdate).Date(); }
  DateTime GetNowMonth(bool isUpdate = false) { return GetNowTime(isUpdate).FirstOfMonth(); }
  void UpdateNowTime(bool needSave);

  // How long the player was away before this launch, and whether a new day began meanwhile.
  TimeSpan GetBackInterval() const { return m_BackInterval; }
  bool IsBackCrossDay() const { return m_IsBackCrossDay; }

  // The device's clock, plus the offset of a time test.
  static DateTime GetLocalTime();
  static DateTime GetLocalDate() { return GetLocalTime().Date(); }
  // "Now" as it was last saved.
  static DateTime LastPlayTime();
  static void SetLastPlayTime(DateTime time);

  bool IsServerTime() const { return m_IsServerTime; }
  static bool HasServer();
  // Without a server's date: the local time if `hasDefault`, else the earliest date.
  DateTime GetServerNow(bool hasDefault) const;
  // Asks the configured addresses in turn for the date, unless it is known or there is no network.
  void Request();

 private:
  void OnInit() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void TriggerOneSecond(int seconds);
  void RequestServiceTime();
  void OnServerHeaders(const WebRequest::Headers& headers);
  void AskNextServer();

  DateTime m_LastPlayTime;
  TimeSpan m_BackInterval;
  bool m_IsBackCrossDay = false;

  bool m_IsServerTime = false;
  DateTime m_ServerTime;
  double m_RealtimeSinceStartup = 0;  // when the server answered
  std::vector<std::string> m_HttpServerList;
  size_t m_RequestIndex = 0;
  std::unique_ptr<WebRequest> m_Request;
};

}  // namespace sumweave
