#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/http_client.h"

namespace sumweave {

// One HTTP request, which ends with this object. Any callback may be empty, and may destroy the request.
class WebRequest {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  using Headers = std::map<std::string, std::string>;  // names in lower case
  using HeaderCallback = std::function<void(const Headers&)>;

  // A GET. A good answer goes to `successCallback` as its body or, without one, to `headerCallback`.
  WebRequest(std::string url, TextCallback successCallback, TextCallback errorCallback,
             HeaderCallback headerCallback);
  // A POST of URL-encoded fields.
  WebRequest(std::string url, std::string wwwForm, TextCallback successCallback, TextCallback errorCallback,
             HeaderCallback headerCallback);
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  ~WebRequest() { Stop(); }

  // How many failed attempts end the request; 1 unless set.
  void SetErrorReSendNum(int num) { m_MaxErrorNum = num; }
  // In seconds; a negative number leaves the client's own.
  void SetTimeOut(int timeOut);

  void Start();
  void Stop();

 private:
  void OnResponse(const HttpResponse& response);
  void OnFailure(const HttpResponse& response);

  HttpClient& m_Client;
  HttpRequest m_Request;
  TextCallback m_SuccessCallback;
  TextCallback m_ErrorCallback;
  HeaderCallback m_HeaderCallback;
  int m_MaxErrorNum = 1;
  int m_CurErrorNum = 0;
  std::optional<HttpClient::RequestId> m_InFlight;
};

}  // namespace sumweave
