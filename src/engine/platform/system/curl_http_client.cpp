/*
 * Runs HTTP requests through libcurl, each on its own thread, and hands the results back on the
 * thread that calls Poll. Send stores a transfer under a new id and starts Perform, which
 * configures an easy handle, drives it in Run and fills the response that the transfer's future
 * delivers. Abort only drops the callback and asks the thread to stop; the entry stays until Poll
 * finds its future ready. The threads share the loaded library by reference, so it is released
 * only when no transfer is left.
 */
#include "engine/platform/system/curl_http_client.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/system/curl_library.h"

namespace sumweave {
namespace {

constexpr long kDefaultTimeoutSeconds = 30;
constexpr long kMostRedirects = 8;
constexpr std::size_t kLargestBody = 8 << 20;
constexpr int kLongestPollMilliseconds = 1000;

// libcurl calls this for each chunk, with the first size always 1. A body of exactly 8 << 20 =
// 8,388,608 bytes still fits; one byte more fails the whole transfer.
std::size_t AppendToBody(char* data, std::size_t, std::size_t length, void* user) {
  std::string& body = *static_cast<std::string*>(user);
  if (body.size() + length > kLargestBody) return CURL_WRITEFUNC_ERROR;
  body.append(data, length);
  return length;
}

// The handle keeps pointers to `body` and to the form's text, not copies, so both must outlive the
// transfer.
void Configure(const CurlLibrary& curl, CURL* easy, const HttpRequest& request, std::string& body) {
  curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  curl.easy_setopt(easy, CURLOPT_TIMEOUT,
                   request.timeoutSeconds > 0 ? request.timeoutSeconds : kDefaultTimeoutSeconds);
  // Transfers run off the main thread, where libcurl must not use signals for its timeouts.
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Without this, giving up on a request waits for its name lookup to end.
  curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  // Setting the fields also turns the request into a POST, even when the form is empty.
  if (request.form) curl.easy_setopt(easy, CURLOPT_POSTFIELDS, request.form->c_str());
}

// Through the multi interface, because only that can be woken from another thread.
CURLcode Run(const CurlLibrary& curl, CURL* easy, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl.multi_init(), curl.multi_cleanup);
  if (!multi || curl.multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
  // Declared after `multi`, so it is destroyed first and a late stop cannot wake a handle already
  // cleaned up. A wake-up that comes before the poll makes that poll return at once.
  const std::stop_callback wake(stop, [&] { curl.multi_wakeup(multi.get()); });

  int count = 0;
  while (!stop.stop_requested() && curl.multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
    curl.multi_poll(multi.get(), nullptr, 0, kLongestPollMilliseconds, nullptr);
  }
  const CURLMsg* outcome = curl.multi_info_read(multi.get(), &count);
  // A stopped transfer has left no message, so it counts as aborted.
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl.multi_remove_handle(multi.get(), easy);
  return result;
}

HttpResponse Perform(std::stop_token stop, const CurlLibrary& curl, const HttpRequest& request) {
  HttpResponse response;
  const std::unique_ptr<CURL, void (*)(CURL*)> easy(curl.easy_init(), curl.easy_cleanup);
  if (!easy) return {.error = curl.easy_strerror(CURLE_FAILED_INIT)};
  Configure(curl, easy.get(), request, response.body);
  // On failure the part of the body received so far is dropped and only the reason is returned. A
  // status such as 404 is no failure here: it arrives as an ordinary response.
  if (const CURLcode result = Run(curl, easy.get(), stop)) return {.error = curl.easy_strerror(result)};

  long status = 0;
  curl.easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  constexpr int kAfterTheLastRedirect = -1;
  curl_header* header = nullptr;
  // Only the final response's headers are read, not those of the redirects before it. Names are
  // stored in lower case, and of repeated headers the last value wins.
  while ((header = curl.easy_nextheader(easy.get(), CURLH_HEADER, kAfterTheLastRedirect, header))) {
    std::string name = header->name;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    response.headers[name] = header->value;
  }
  return response;
}

}  // namespace

CurlHttpClient::CurlHttpClient() = default;

CurlHttpClient::~CurlHttpClient() {
  // The transfers end before the library goes.
  m_Transfers.clear();
}

HttpClient::RequestId CurlHttpClient::Send(const HttpRequest& request, Callback done) {
  // Here, and not left to the transfers, two of which could set the library up at once.
  std::string error;
  if (!m_Library) m_Library = CurlLibrary::Load(error);

  Transfer& transfer = m_Transfers[m_NextId];
  transfer.done = std::move(done);
  // The future is ready at once, so the failure reaches the callback from a later Poll, like any
  // other result, and never from inside Send.
  if (!m_Library) {
    std::promise<HttpResponse> failed;
    failed.set_value({.error = error});
    transfer.response = failed.get_future();
    return m_NextId++;
  }
  std::packaged_task<HttpResponse(std::stop_token, const CurlLibrary&, const HttpRequest&)> task(Perform);
  transfer.response = task.get_future();
  // The thread gets its own copy of the request, so the caller's may go as soon as Send returns.
  transfer.thread = std::jthread(std::move(task), std::cref(*m_Library), request);
  return m_NextId++;
}

void CurlHttpClient::Abort(RequestId id) {
  const auto found = m_Transfers.find(id);
  if (found == m_Transfers.end()) return;
  found->second.done = nullptr;
  found->second.thread.request_stop();
}

void CurlHttpClient::Poll() {
  // Ids are gathered first because callbacks may call Send, which changes the map.
  std::vector<RequestId> finished;
  for (const auto& [id, transfer] : m_Transfers) {
    if (transfer.response.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
      finished.push_back(id);
  }
  for (const RequestId id : finished) {
    // Taken out of the map before its callback runs, and its thread joined, so nothing of this
    // transfer still uses the library when it is released below.
    Transfer transfer = std::move(m_Transfers.extract(id).mapped());
    transfer.thread = {};
    if (transfer.done) transfer.done(transfer.response.get());
  }
  // What a callback sent may have loaded it again.
  if (m_Transfers.empty()) m_Library.reset();
}

}  // namespace sumweave
