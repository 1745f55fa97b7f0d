/*
 * Loads libcurl at run time and fills a table of function pointers, so the program starts without
 * it. Load tries the names in order, looks up each function, checks the version and then sets the
 * library up; a failure at any step gives null and a reason in `error`. A non-null global_init
 * tells the destructor that there is a setup to undo.
 */
#include "engine/platform/system/curl_library.h"

#include <dlfcn.h>

#include <fmt/format.h>

namespace sumweave {
namespace {

// The GnuTLS build first: unlike OpenSSL, it lets itself be unloaded again.
constexpr const char* kNames[] = {"libcurl-gnutls.so.4", "libcurl.so.4"};
// The oldest version that has every function below.
constexpr unsigned kOldestVersion = 0x075400;

// Takes the function's type from the pointer it fills. Only the first missing name is recorded, so
// Load can look up everything and check once at the end.
template <class Function>
bool Find(void* handle, const char* name, Function*& function, std::string& missing) {
  function = reinterpret_cast<Function*>(dlsym(handle, name));
  if (!function && missing.empty()) missing = name;
  return function;
}

}  // namespace

std::unique_ptr<CurlLibrary> CurlLibrary::Load(std::string& error) {
  void* handle = nullptr;
  for (const char* name : kNames) {
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call, and RTLD_LOCAL
    // keeps libcurl's symbols from serving libraries loaded afterwards.
    if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
  }
  if (!handle) {
    error = fmt::format("libcurl cannot be loaded: {}", dlerror());
    return nullptr;
  }
  // From here on the object owns the handle, so every early return also closes it.
  std::unique_ptr<CurlLibrary> library(new CurlLibrary(handle));
  CurlLibrary& l = *library;
  std::string missing;
  curl_version_info_data* (*version)(CURLversion) = nullptr;
  Find(handle, "curl_version_info", version, missing);
  Find(handle, "curl_global_init", l.global_init, missing);
  Find(handle, "curl_global_cleanup", l.global_cleanup, missing);
  Find(handle, "curl_easy_init", l.easy_init, missing);
  Find(handle, "curl_easy_cleanup", l.easy_cleanup, missing);
  Find(handle, "curl_easy_setopt", l.easy_setopt, missing);
  Find(handle, "curl_easy_getinfo", l.easy_getinfo, missing);
  Find(handle, "curl_easy_strerror", l.easy_strerror, missing);
  Find(handle, "curl_easy_nextheader", l.easy_nextheader, missing);
  Find(handle, "curl_multi_init", l.multi_init, missing);
  Find(handle, "curl_multi_cleanup", l.multi_cleanup, missing);
  Find(handle, "curl_multi_add_handle", l.multi_add_handle, missing);
  Find(handle, "curl_multi_remove_handle", l.multi_remove_handle, missing);
  Find(handle, "curl_multi_perform", l.multi_perform, missing);
  Find(handle, "curl_multi_poll", l.multi_poll, missing);
  Find(handle, "curl_multi_wakeup", l.multi_wakeup, missing);
  Find(handle, "curl_multi_info_read", l.multi_info_read, missing);
  if (!missing.empty()) {
    error = fmt::format("libcurl lacks {}", missing);
    // Cleared on each failing path, since the destructor would otherwise call global_cleanup
    // without a successful setup, or through a null pointer.
    library->global_init = nullptr;
    return nullptr;
  }
  // The number holds major, minor and patch in a byte each: 0x075400 is 7.84.0.
  if (const curl_version_info_data* info = version(CURLVERSION_NOW);
      !info || info->version_num < kOldestVersion) {
    error = fmt::format("libcurl {} is too old", info ? info->version : "?");
    library->global_init = nullptr;
    return nullptr;
  }
  if (l.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    error = "libcurl cannot be set up";
    library->global_init = nullptr;
    return nullptr;
  }
  return library;
}

CurlLibrary::~CurlLibrary() {
  // Only a library that was set up is cleaned up.
  if (global_init) global_cleanup();
  // Last, because global_cleanup is code inside the library being closed.
  dlclose(m_Handle);
}

}  // namespace sumweave
