#pragma once

#include <future>
#include <map>
#include <memory>
#include <thread>

#include "engine/core/http_client.h"

namespace sumweave {

struct CurlLibrary;

// Runs each request on a thread of its own, since even libcurl's non-blocking interface can spend several
// frames on a TLS handshake. It loads libcurl for the first request and unloads it once none is left. A
// request fails with a reason when no libcurl can be loaded. Destroying it abandons the requests at once.
class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient();
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;
  ~CurlHttpClient() override;

  RequestId Send(const HttpRequest& request, Callback done) override;
  void Abort(RequestId id) override;
  void Poll() override;
  bool IsBusy() const override { return !m_Transfers.empty(); }

 private:
  struct Transfer {
    Callback done;  // empty once aborted
    std::future<HttpResponse> response;
    std::jthread thread;
  };

  std::unique_ptr<CurlLibrary> m_Library;
  std::map<RequestId, Transfer> m_Transfers;
  RequestId m_NextId = 1;
};

}  // namespace sumweave
