/*
 * Sends one request through the engine's HTTP client and passes the outcome to at most one of
 * three callbacks. Start keeps the id of the attempt in flight, and OnResponse clears it before
 * sorting good answers from bad. OnFailure either goes back to Start or reports the error.
 */
#include "common/web_request.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace sumweave {

WebRequest::WebRequest(std::string url, TextCallback successCallback, TextCallback errorCallback,
                       HeaderCallback headerCallback)
    : m_Client(Engine::Get().GetHost().http),
      m_Request{.url = std::move(url)},
      m_SuccessCallback(std::move(successCallback)),
      m_ErrorCallback(std::move(errorCallback)),
      m_HeaderCallback(std::move(headerCallback)) {}

WebRequest::WebRequest(std::string url, std::string wwwForm, TextCallback successCallback,
                       TextCallback errorCallback, HeaderCallback headerCallback)
    : WebRequest(std::move(url), std::move(successCallback), std::move(errorCallback),
                 std::move(headerCallback)) {
  m_Request.form = std::move(wwwForm);
}

void WebRequest::SetTimeOut(int timeOut) { m_Request.timeoutSeconds = std::max(timeOut, 0); }

void WebRequest::Start() {
  // A repeated Start gives up the earlier attempt, so one id is enough.
  Stop();
  m_InFlight = m_Client.Send(m_Request, [this](const HttpResponse& response) { OnResponse(response); });
}

void WebRequest::Stop() {
  // The id is taken out before the abort, so a second Stop finds nothing to do.
  if (const auto id = std::exchange(m_InFlight, std::nullopt)) m_Client.Abort(*id);
}

void WebRequest::OnResponse(const HttpResponse& response) {
  // Cleared first, because OnFailure or a callback may call Start, whose Stop would otherwise
  // abort an attempt already answered.
  m_InFlight.reset();
  if (!response.Succeeded()) {
    OnFailure(response);
  } else if (m_SuccessCallback) {
    LogInfo("Request Success {}", response.body.empty() ? "null" : response.body);
    Call(m_SuccessCallback, response.body);
  } else if (m_HeaderCallback) {
    Call(m_HeaderCallback, response.headers);
  } else {
    LogInfo("Request No headers");
  }
}

void WebRequest::OnFailure(const HttpResponse& response) {
  // With a maximum of 3, failures 1 and 2 send again and the third reports.
  if (++m_CurErrorNum < m_MaxErrorNum) return Start();
  if (!m_ErrorCallback) return;
  const bool hasBody = !response.body.empty();
  const char* result = response.error.empty() ? "ProtocolError" : "ConnectionError";
  LogInfo("Request Error {}", hasBody ? result : "null");
  Call(m_ErrorCallback, hasBody ? response.body : "error");
}

}  // namespace sumweave
