#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace sumweave {

struct HttpRequest {
  std::string url;
  std::optional<std::string> form;  // URL-encoded fields to POST; absent for a GET
  int timeoutSeconds = 0;           // 0 leaves the client's own
};

struct HttpResponse {
  std::string error;  // why no answer came; empty when one did
  int status = 0;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;

  bool Succeeded() const { return error.empty() && status < 400; }
};

class HttpClient {
 public:
  using RequestId = int;
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;

  // Never blocks. `done` is called once, from a later Poll, unless the request is aborted first.
  virtual RequestId Send(const HttpRequest& request, Callback done) = 0;
  virtual void Abort(RequestId id) = 0;
  // The engine calls this once a frame, and keeps frames coming while the client is busy.
  virtual void Poll() = 0;
  virtual bool IsBusy() const = 0;
};

}  // namespace sumweave
