/*
 * Runs HTTP exchanges side by side on one curl multi handle without blocking the caller. Starting
 * a request builds a Transfer, which sets up an easy handle and joins it to the multi handle;
 * bytes move only while Poll runs. Poll turns each finished handle into a response and destroys
 * its Transfer, so a transfer is reported once, and a cancelled one not at all.
 */
#include "engine/platform/http_transport.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <memory>

namespace kolvar {
namespace {

constexpr long kMaxRedirects = 4;

/// Takes over a text that libcurl allocated.
std::string Adopt(char* text) {
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
  return text ? text : "";
}

std::string PartOf(const std::string& url, CURLUPart which) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  // Stays null when the URL does not parse or has no such part, and Adopt turns that into an empty
  // string.
  char* part = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    curl_url_get(parsed.get(), which, &part, 0);
  }
  return Adopt(part);
}

bool IsLoopback(const std::string& url) {
  const std::string host = PartOf(url, CURLUPART_HOST);
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  return host == "localhost" || host == "[::1]";
}

std::string Encode(const HttpForm& form) {
  // Names and values are both escaped, so a "&" or "=" inside them cannot split a field: a = "1&2"
  // with b = "" becomes "a=1%262&b=".
  const auto escape = [](const std::string& text) {
    return Adopt(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
  };
  std::string encoded;
  for (const auto& [name, value] : form) {
    if (!encoded.empty()) encoded += '&';
    encoded += escape(name) + '=' + escape(value);
  }
  return encoded;
}

}  // namespace

class HttpTransport::Transfer {
 public:
  Transfer(CURLM* multi, uint64_t id, const HttpRequest& request)
      : multi_(multi), id_(id), max_bytes_(request.max_bytes) {
    const bool secure = PartOf(request.url, CURLUPART_SCHEME) == "https";
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began on https may not be redirected to plain http, while one that began on
    // http may move to https.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Zero would mean no limit.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout * 1000)));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a transfer waits for its name look-up, which can take seconds.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_USERAGENT, "Kolvar/" KOLVAR_VERSION);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    // An empty proxy turns off even one named in the environment, which would look for a loopback
    // address on its own machine.
    if (IsLoopback(request.url)) Set(CURLOPT_PROXY, "");
    // libcurl copies the text, which is gone after this statement. Setting it also makes the
    // request a POST.
    if (request.form) Set(CURLOPT_COPYPOSTFIELDS, Encode(*request.form).c_str());
    curl_multi_add_handle(multi_, handle_);
  }
  ~Transfer() {
    curl_multi_remove_handle(multi_, handle_);
    curl_easy_cleanup(handle_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  uint64_t Id() const { return id_; }
  CURL* Handle() const { return handle_; }

  HttpResponse Finish(CURLcode result) {
    // Receive ends an overlong answer, and libcurl reports that as a write error. A 404 is no
    // failure to libcurl: it passes both checks and gets its error from the status.
    if (result == CURLE_WRITE_ERROR) return HttpResponse::TooLong();
    if (result != CURLE_OK) return HttpResponse::Failure(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    return HttpResponse::WithStatus(static_cast<int>(status), std::move(body_));
  }

 private:
  template <typename Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(handle_, option, value);
  }

  static size_t Receive(char* data, size_t, size_t size, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // Checked before appending, so the body never passes the limit: with a limit of 10 and 8 bytes
    // held, 2 more are kept and 3 more end the transfer.
    if (transfer.body_.size() + size > transfer.max_bytes_) return CURL_WRITEFUNC_ERROR;
    transfer.body_.append(data, size);
    return size;
  }

  CURLM* multi_;
  CURL* handle_ = curl_easy_init();
  uint64_t id_;
  size_t max_bytes_;
  std::string body_;
};

HttpTransport::HttpTransport() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

HttpTransport::~HttpTransport() {
  // Each Transfer detaches itself from `multi_` as it dies, so the list is emptied while `multi_`
  // still exists.
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void HttpTransport::Start(uint64_t id, const HttpRequest& request) {
  // Built in place, because libcurl holds the Transfer's address as its write data and the object
  // must not move.
  transfers_.emplace_back(multi_, id, request);
}

void HttpTransport::Cancel(uint64_t id) {
  transfers_.remove_if([id](const Transfer& transfer) { return transfer.Id() == id; });
}

std::vector<std::pair<uint64_t, HttpResponse>> HttpTransport::Poll() {
  std::vector<std::pair<uint64_t, HttpResponse>> ended;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    const auto transfer = std::ranges::find(transfers_, message->easy_handle, &Transfer::Handle);
    // The message is read before the erase, which frees the easy handle and makes the message
    // invalid.
    ended.emplace_back(transfer->Id(), transfer->Finish(message->data.result));
    transfers_.erase(transfer);
  }
  return ended;
}

bool HttpTransport::IsBusy() const { return !transfers_.empty(); }

bool HttpTransport::HasRouteTo(const std::string& url) {
  if (IsLoopback(url)) return true;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(list, &freeifaddrs);
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // One running interface with an IP address, other than loopback, is enough. Whether the URL's
    // host answers is not tried.
    if ((family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
        !(entry->ifa_flags & IFF_LOOPBACK)) {
      return true;
    }
  }
  return false;
}

}  // namespace kolvar
