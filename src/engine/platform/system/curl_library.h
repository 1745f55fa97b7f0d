#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace sumweave {

// The parts of libcurl that requests use, loaded while they run. The one request that the game makes is made
// once a launch, and the library brings a TLS stack and a dozen others with it, which need not stay mapped.
struct CurlLibrary {
  // Absent, with a reason in `error`, when no libcurl can be loaded.
  static std::unique_ptr<CurlLibrary> Load(std::string& error);

  CurlLibrary(const CurlLibrary&) = delete;
  CurlLibrary& operator=(const CurlLibrary&) = delete;
  // Unloads it. Nothing of it may run any more.
  ~CurlLibrary();

  CURLcode (*global_init)(long flags);
  void (*global_cleanup)();
  CURL* (*easy_init)();
  void (*easy_cleanup)(CURL*);
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  const char* (*easy_strerror)(CURLcode);
  curl_header* (*easy_nextheader)(CURL*, unsigned int origin, int request, curl_header* previous);
  CURLM* (*multi_init)();
  CURLMcode (*multi_cleanup)(CURLM*);
  CURLMcode (*multi_add_handle)(CURLM*, CURL*);
  CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
  CURLMcode (*multi_perform)(CURLM*, int* running);
  CURLMcode (*multi_poll)(CURLM*, curl_waitfd*, unsigned int count, int milliseconds, int* ready);
  CURLMcode (*multi_wakeup)(CURLM*);
  CURLMsg* (*multi_info_read)(CURLM*, int* left);

 private:
  explicit CurlLibrary(void* handle) : m_Handle(handle) {}

  void* m_Handle;
};

}  // namespace sumweave
