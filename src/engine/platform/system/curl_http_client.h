#pragma once

#include <future>
#include <map>
#include <thread>

#include "engine/core/http_client.h"

namespace sumweave {

// Runs each request on a thread of its own, since even libcurl's non-blocking interface can spend several
// frames on a TLS handshake. Destroying it abandons the requests at once.
class CurlHttpClient : public HttpClient {
 public:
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

  std::map<RequestId, Transfer> m_Transfers;
  RequestId m_NextId = 1;
};

}  // namespace sumweave
