/*
 * Keeps the game's current time in m_LastPlayTime. It is brought up to date each time the timer
 * fires, and also saved at start, on pause and on loss of focus. The time comes from the test
 * clock, from a web server's Date header, or from the device's clock within limits, in that order.
 * Servers are asked one after another until one gives a readable date.
 */
#include "game/frame/time_center.h"

#include "common/event_manager.h"
#include "common/forward_timer.h"
#include "common/http_date.h"
#include "common/player_prefs_util.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "game/frame/status_manager.h"

namespace sumweave {
namespace {

constexpr char kLastPlayTimeKey[] = "LastPlayTime";
constexpr char kServerListAsset[] = "TimeServers.txt";
constexpr int kRequestTimeoutSeconds = 3;

std::vector<std::string> ReadServerList() {
  // A missing asset reads as an empty list, and then no server is asked.
  const std::string file = ReadAsset(kServerListAsset).value_or("");
  std::vector<std::string> addresses;
  for (const std::string_view line : SplitUtil::SplitViews(file, '\n')) {
    if (!Trim(line).empty()) addresses.emplace_back(Trim(line));
  }
  return addresses;
}

}  // namespace

void TimeCenter::OnInit() {
  // An unreadable date counts as none; taken for 1970, it would hold an offline game there for good.
  if (LastPlayTime() == DateTime::UnixEpoch()) SetLastPlayTime(GetLocalTime());
  // Kept aside because UpdateNowTime(true) below overwrites both the member and the saved value,
  // and the time away is measured from this one.
  const DateTime leftAt = LastPlayTime();
  m_LastPlayTime = leftAt;

  auto& forwardTimer = GetNode().Add<ForwardTimer>();
  forwardTimer.SetTimer(nullptr, [this](int seconds) { TriggerOneSecond(seconds); });
  forwardTimer.Play();
  Request();

  UpdateNowTime(true);
  // Left at 22:00 and back at 01:00 the next day, this gives three hours and a crossed day.
  m_BackInterval = m_LastPlayTime - leftAt;
  m_IsBackCrossDay = DaysBetween(leftAt, m_LastPlayTime) > 0;
}

void TimeCenter::OnPause(bool paused) {
  // Saved now because the app may be ended in the background without another call.
  if (paused) UpdateNowTime(true);
}

void TimeCenter::OnFocus(bool focused) {
  if (!focused) UpdateNowTime(true);
}

void TimeCenter::TriggerOneSecond(int seconds) {
  // Comes before the events, so that their listeners read the new time.
  UpdateNowTime(false);
  EventManager::Instance().TriggerEvent(EventName::TriggerOneSecond, seconds);
  EventManager::Instance().TriggerEvent(EventName::UpdateCDUI);
}

DateTime TimeCenter::GetNowTime(bool isUpdate) {
  if (isUpdate) UpdateNowTime(false);
  return m_LastPlayTime;
}

void TimeCenter::UpdateNowTime(bool needSave) {
  if (StatusManager::CheckIsTimeTest()) {
    m_LastPlayTime = GetLocalTime();
  } else if (m_IsServerTime) {
    m_LastPlayTime = GetServerNow(false);
  } else {
    const DateTime localTime = GetLocalTime();
    const int days = DaysBetween(m_LastPlayTime, localTime);
    // Without a server time, the device's clock is followed only within the same day or into the
    // next. From 10 May it may go to 11 May, but a clock that says 9 or 13 May leaves the time
    // where it was.
    if (days == 0 || days == 1) m_LastPlayTime = localTime;
  }
  if (needSave) SetLastPlayTime(m_LastPlayTime);
}

DateTime TimeCenter::GetLocalTime() {
  return DateTime::Now() + (StatusManager::CheckIsTimeTest() ? StatusManager::AddTimeSpan() : TimeSpan());
}

DateTime TimeCenter::LastPlayTime() { return PlayerPrefsUtil::GetDateTime(kLastPlayTimeKey); }
void TimeCenter::SetLastPlayTime(DateTime time) { PlayerPrefsUtil::SetDateTime(kLastPlayTimeKey, time); }

bool TimeCenter::HasServer() { return TheDevice().IsOnline(); }

DateTime TimeCenter::GetServerNow(bool hasDefault) const {
  // Counts on from the server's answer by the engine's running time, so a change of the device's
  // clock has no effect. An answer of 12:00:00 at 40 s gives 12:01:00 at 100 s.
  if (m_IsServerTime) return m_ServerTime.AddSeconds(Engine::Get().RealTime() - m_RealtimeSinceStartup);
  return hasDefault ? GetLocalTime() : DateTime::MinValue();
}

void TimeCenter::Request() {
  // One good answer is enough; the time is counted on from it afterwards.
  if (m_IsServerTime || !HasServer()) return;
  m_HttpServerList = ReadServerList();
  m_RequestIndex = 0;
  RequestServiceTime();
}

void TimeCenter::RequestServiceTime() {
  // The list is used up, so the device's clock stays in use until Request is called again.
  if (m_RequestIndex >= m_HttpServerList.size()) return;
  m_Request = std::make_unique<WebRequest>(
      m_HttpServerList[m_RequestIndex], nullptr, Guard([this](const std::string&) { AskNextServer(); }),
      Guard([this](const WebRequest::Headers& headers) { OnServerHeaders(headers); }));
  m_Request->SetTimeOut(kRequestTimeoutSeconds);
  m_Request->Start();
}

void TimeCenter::OnServerHeaders(const WebRequest::Headers& headers) {
  const auto header = headers.find("date");
  const auto date = header == headers.end() ? std::nullopt : ParseHttpDate(header->second);
  // An answer with no date, or one that can't be parsed, counts as a failed server.
  if (!date) return AskNextServer();

  m_ServerTime = date->ToLocalTime();
  m_RealtimeSinceStartup = Engine::Get().RealTime();
  // Set after the two values that GetServerNow combines, and before the event, so listeners
  // already get server time.
  m_IsServerTime = true;
  EventManager::Instance().TriggerEvent(EventName::TimeReady);
}

void TimeCenter::AskNextServer() {
  ++m_RequestIndex;
  RequestServiceTime();
}

}  // namespace sumweave
