/*
 * Stands in for the clock, the network and the sound that the app would get from a real machine.
 * The clock keeps true time apart from the time the app is shown, and the network dates its
 * answers by the true one, so that setting the device's clock doesn't move the date in a response.
 * Requests wait in a map, ordered by id, until Poll answers them.
 */
#include "driver/virtual_host.h"

#include <fmt/chrono.h>

namespace sumweave {

using namespace std::chrono;

VirtualClock::VirtualClock(std::optional<LocalTime> start)
    : ManualClock({}), m_TrueStart(m_SystemClock.Now()) {
  if (start) {
    // The offset depends on the instant, which depends on the offset; the first guess is at most a day out.
    const sys_seconds asIfUniversal(start->time_since_epoch());
    // At a steady UTC+2, a start of 12:00 is first read as 12:00 UTC, which less two hours gives
    // 10:00 UTC; the offset in force at that instant is the one taken away.
    m_TrueStart =
        asIfUniversal - m_SystemClock.UtcOffset(asIfUniversal - m_SystemClock.UtcOffset(asIfUniversal));
  }
  SetNow(m_TrueStart);
}

UtcTime VirtualClock::TrueNow() const {
  return m_TrueStart + round<microseconds>(duration<double>(RealSeconds()));
}

HttpClient::RequestId VirtualNetwork::Send(const HttpRequest&, Callback done) {
  m_Pending[m_NextId] = std::move(done);
  return m_NextId++;
}

void VirtualNetwork::Poll() {
  const RequestId firstUnsent = m_NextId;
  // Ids only grow, so a request that a callback sends during this loop gets firstUnsent or a later
  // id and waits for the next Poll.
  while (!m_Pending.empty() && m_Pending.begin()->first < firstUnsent) {
    // Taken out of the map before the call, because the callback may itself send or abort
    // requests.
    const Callback done = std::move(m_Pending.extract(m_Pending.begin()).mapped());
    done(Answer());
  }
}

HttpResponse VirtualNetwork::Answer() const {
  if (!m_Device.IsOnline()) return {.error = "the network is off"};
  const std::tm now = fmt::gmtime(floor<seconds>(m_Clock.TrueNow()).time_since_epoch().count());
  return {.status = 200, .headers = {{"date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", now)}}};
}

std::optional<AudioOutput::ClipId> SilentAudio::Load(const std::filesystem::path& file) {
  if (std::error_code error; !std::filesystem::exists(file, error)) return std::nullopt;
  return 0;
}

}  // namespace sumweave
