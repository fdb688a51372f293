/*
 * Fetches a page through libcurl routines looked up at run time, so nothing here needs the library
 * at link time. FetchHttpsText refuses other schemes before loading anything, takes the shared
 * routine table from LoadCurl and sets up a new handle for each call. AppendBody gathers the body
 * as it arrives; a failed transfer discards it.
 */
#include "sys/https_text.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <memory>
#include <type_traits>

namespace sys {
namespace {

// libcurl, opened at the first fetch: the many libraries it brings along
// are not loaded at every start of the program for a fetch that most runs
// never make.
struct Curl {
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_perform) easyPerform = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_slist_append) slistAppend = nullptr;
  decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

// The library's routines, initialised; null when it cannot be loaded.
const Curl* LoadCurl() {
  // The static's initialiser runs once, even when threads arrive together, and its outcome stays:
  // after a failed load, later calls get null without another try.
  static const std::unique_ptr<const Curl> curl = []() -> std::unique_ptr<const Curl> {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    auto c = std::make_unique<Curl>();
    auto find = [library](auto& routine, const char* name) {
      routine = reinterpret_cast<std::remove_reference_t<decltype(routine)>>(dlsym(library, name));
      return routine != nullptr;
    };
    const bool found = find(c->globalInit, "curl_global_init") && find(c->easyInit, "curl_easy_init") &&
                       find(c->easySetopt, "curl_easy_setopt") && find(c->easyPerform, "curl_easy_perform") &&
                       find(c->easyCleanup, "curl_easy_cleanup") && find(c->slistAppend, "curl_slist_append") &&
                       find(c->slistFreeAll, "curl_slist_free_all");
    if (!found || c->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return c;
  }();
  return curl.get();
}

// libcurl may call this many times for one body; a return other than the byte count offered would
// abort the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

}  // namespace

std::optional<std::string> FetchHttpsText(const std::string& url, long timeoutMs) {
  if (url.rfind("https://", 0) != 0) return std::nullopt;
  const Curl* api = LoadCurl();
  if (!api) return std::nullopt;
  std::unique_ptr<CURL, decltype(api->easyCleanup)> curl(api->easyInit(), api->easyCleanup);
  if (!curl) return std::nullopt;
  curl_slist* headers = api->slistAppend(nullptr, "Cache-Control: no-cache");
  headers = api->slistAppend(headers, "Pragma: no-cache");
  // libcurl keeps only the pointer to the list, so the list must live until the transfer is over.
  std::unique_ptr<curl_slist, decltype(api->slistFreeAll)> headerList(headers, api->slistFreeAll);
  std::string body;
  CURL* c = curl.get();
  api->easySetopt(c, CURLOPT_URL, url.c_str());
  api->easySetopt(c, CURLOPT_PROTOCOLS_STR, "https");
  api->easySetopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  api->easySetopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  api->easySetopt(c, CURLOPT_MAXREDIRS, 5L);
  api->easySetopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
  api->easySetopt(c, CURLOPT_NOSIGNAL, 1L);
  // Without this a 404 would count as success and its error page would come back as the body.
  api->easySetopt(c, CURLOPT_FAILONERROR, 1L);
  api->easySetopt(c, CURLOPT_HTTPHEADER, headerList.get());
  api->easySetopt(c, CURLOPT_WRITEFUNCTION, AppendBody);
  api->easySetopt(c, CURLOPT_WRITEDATA, &body);
  if (api->easyPerform(c) != CURLE_OK) return std::nullopt;
  return body;
}

}  // namespace sys
