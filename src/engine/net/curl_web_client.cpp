// libcurl's multi interface on one worker thread: many requests at once without a thread each.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/file_io.h"
#include "engine/net/web_client.h"

namespace eng {
namespace {

// What a log line may show of an address: no query, which may carry a key or a player's id,
// nor user info.
std::string Redacted(std::string_view url) {
  // With me@host/a?k=1 behind the scheme, the query is cut first and then "me@", leaving host/a.
  std::string out(url.substr(0, url.find_first_of("?#")));
  auto start = out.find("://");
  if (start == std::string::npos) return out;
  auto at = out.find('@', start);
  // An @ counts as user info only before the first slash of the path; one inside the path stays.
  if (at != std::string::npos && at < out.find('/', start + 3)) out.erase(start + 3, at + 1 - (start + 3));
  return out;
}

bool IsLoopback(std::string_view host) {
  if (host == "localhost" || host == "[::1]" || host == "::1") return true;
  in_addr address;
  std::string text(host);
  return inet_pton(AF_INET, text.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

std::string UrlPart(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  // A missing part reads as empty text. On success curl allocated the text, so it must go back
  // through curl_free.
  if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return "";
  std::string out = text;
  curl_free(text);
  return out;
}

const char* MethodName(WebRequest::Method method) {
  return method == WebRequest::Method::Get ? "GET" : "POST";
}

// One request on its way through the client. It stays behind a unique_ptr from queue to queue, so
// its address is fixed; curl keeps pointers to the struct, its form and its errorText while the
// transfer runs.
struct Transfer {
  WebRequest request;
  WebClient::Done done;
  WebResponse response;
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  std::string form;
  char errorText[CURL_ERROR_SIZE] = {};
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
  static_cast<Transfer*>(user)->response.body.append(data, size * count);
  // Any other count would make curl abort the transfer with a write error.
  return size * count;
}

class CurlWebClient : public WebClient {
 public:
  CurlWebClient() {
    static std::once_flag once;
    // The global set-up must run once per process, before other curl calls, however many clients
    // are made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _multi = curl_multi_init();
    // Started last, because Run uses the multi handle and the other members at once.
    _worker = std::thread([this] { Run(); });
  }

  ~CurlWebClient() override {
    // The order matters: raise the flag, wake the worker so that it sees it, join, and only then
    // free the multi handle the worker was using. Callbacks not yet delivered are dropped without
    // being called.
    _stop = true;
    curl_multi_wakeup(_multi);
    _worker.join();
    curl_multi_cleanup(_multi);
  }

  void Send(WebRequest request, Done done) override {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    if (auto refusal = RefusalOf(transfer->request.url); !refusal.empty()) {
      transfer->response.error = refusal;
      // An empty address is the ordinary offline path; anything else refused is worth a warning.
      if (transfer->request.url.empty())
        LogInfo("web: {} request skipped: no address is set", MethodName(transfer->request.method));
      else
        LogWarning("web: {} {} refused: {}", MethodName(transfer->request.method),
                   Redacted(transfer->request.url), refusal);
      std::scoped_lock lock(_mutex);
      // A refused request skips the worker but still goes through the finished queue, so its
      // callback runs from Pump like the others.
      _finished.push_back(std::move(transfer));
      return;
    }
    {
      std::scoped_lock lock(_mutex);
      _incoming.push_back(std::move(transfer));
    }
    // Without this the worker could sleep in its poll for up to a second before it saw the
    // request.
    curl_multi_wakeup(_multi);
  }

  void Pump() override {
    // Called every frame: an idle frame takes the lock and nothing else (an empty deque allocates).
    std::vector<std::unique_ptr<Transfer>> finished;
    {
      std::scoped_lock lock(_mutex);
      if (_finished.empty()) return;
      finished.reserve(_finished.size());
      for (auto& t : _finished) finished.push_back(std::move(t));
      // The lock ends with this block, before the callbacks run: a callback may call Send, which
      // takes the same mutex.
      _finished.clear();
    }
    for (auto& transfer : finished) {
      // Caught one by one, so a throwing callback does not keep the rest from running.
      try {
        if (transfer->done) transfer->done(std::move(transfer->response));
      } catch (...) {
        LogException("web request callback", std::current_exception());
      }
    }
  }

 private:
  void Run() {
    while (!_stop) {
      StartIncoming();
      int running = 0;
      curl_multi_perform(_multi, &running);
      // Here running is reused for the number of messages left; neither value is looked at.
      while (CURLMsg* message = curl_multi_info_read(_multi, &running)) {
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
      }
      // Sleeps until a socket is ready, a wakeup comes or a second has passed.
      curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, transfer] : _active) {
      // Transfers cut off by the stop: each handle leaves the multi handle before it is cleaned
      // up.
      curl_multi_remove_handle(_multi, easy);
      Release(*transfer);
    }
  }

  void StartIncoming() {
    std::deque<std::unique_ptr<Transfer>> incoming;
    {
      std::scoped_lock lock(_mutex);
      // Swapped out whole, so that Send does not wait on the lock while handles are configured.
      incoming.swap(_incoming);
    }
    for (auto& transfer : incoming) {
      Configure(*transfer);
      curl_multi_add_handle(_multi, transfer->easy);
      _active.emplace_back(transfer->easy, std::move(transfer));
    }
  }

  void Configure(Transfer& t) {
    t.easy = curl_easy_init();
    auto& r = t.request;
    // curl copies this string, unlike the buffers passed further down.
    curl_easy_setopt(t.easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may only lead to https, so that loopback http cannot hand a request onwards in the clear.
    curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
    // More than five redirects fail the request.
    curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate match the host name.
    curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for timeouts, which would be unsound with several threads.
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(t.easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(t.easy, CURLOPT_USERAGENT, "Zintra");
    curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
    // 15 seconds become 15000 ms; zero or less sets no limit.
    if (r.timeoutSeconds > 0)
      curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000));
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
    if (r.method == WebRequest::Method::PostForm) {
      for (auto& field : r.fields) {
        if (!t.form.empty()) t.form += '&';
        // Fields a = "1 2" and b = "x&y" become a=1%202&b=x%26y.
        t.form += Escape(t.easy, field.name) + '=' + Escape(t.easy, field.value);
      }
      curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(t.form.size()));
      // curl does not copy this buffer, so the body is kept in the Transfer and must not change
      // until the transfer ends.
      curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, t.form.c_str());
    } else if (r.method == WebRequest::Method::PostMultipart) {
      t.mime = curl_mime_init(t.easy);
      for (auto& field : r.fields) {
        auto* part = curl_mime_addpart(t.mime);
        curl_mime_name(part, field.name.c_str());
        // curl copies the part's bytes, given by length so that zero bytes inside survive.
        curl_mime_data(part, field.value.data(), field.value.size());
      }
      if (r.file) {
        auto* part = curl_mime_addpart(t.mime);
        curl_mime_name(part, r.file->field.c_str());
        curl_mime_filename(part, r.file->fileName.c_str());
        curl_mime_type(part, r.file->contentType.c_str());
        curl_mime_data(part, r.file->bytes.data(), r.file->bytes.size());
      }
      curl_easy_setopt(t.easy, CURLOPT_MIMEPOST, t.mime);
    }
  }

  static std::string Escape(CURL* easy, const std::string& text) {
    char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    return out;
  }

  void Finish(CURL* easy, CURLcode result) {
    auto it = std::find_if(_active.begin(), _active.end(), [&](auto& a) { return a.first == easy; });
    if (it == _active.end()) return;
    // Taken out before the erase, which would otherwise destroy the transfer.
    auto transfer = std::move(it->second);
    _active.erase(it);
    curl_multi_remove_handle(_multi, easy);
    auto& response = transfer->response;
    // Must be asked before Release frees the handle. After redirects it is the last answer's
    // status.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
      // The buffer holds the more precise text but may be empty; then curl's general text for the
      // code is used.
      response.error = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(result);
      response.status = 0;
      // Drops whatever part of the body arrived before the failure.
      response.body.clear();
    } else if (response.status < 200 || response.status >= 300) {
      // The body is kept here, so a caller can still read what came with, say, a 404.
      response.error = fmt::format("the server answered {}", response.status);
    } else {
      response.ok = true;
      if (!transfer->request.saveTo.empty()) {
        try {
          // Runs on the worker, so the flush to disk does not hold up the main thread. If the
          // write fails, ok turns false while the status stays 2xx and the body is kept.
          WriteFileAtomic(transfer->request.saveTo, response.body);
          response.body.clear();
        } catch (const FileError& e) {
          response.ok = false;
          response.error = e.what();
        }
      }
    }
    if (!response.ok)
      LogWarning("web: {} {} failed: {}", MethodName(transfer->request.method),
                 Redacted(transfer->request.url), response.error);
    // The handles are freed here on the worker; Pump afterwards needs only the callback and the
    // response.
    Release(*transfer);
    std::scoped_lock lock(_mutex);
    _finished.push_back(std::move(transfer));
  }

  static void Release(Transfer& t) {
    if (t.mime) curl_mime_free(t.mime);
    if (t.easy) curl_easy_cleanup(t.easy);
    // Cleared so that a second call would free nothing twice.
    t.mime = nullptr;
    t.easy = nullptr;
  }

  CURLM* _multi = nullptr;
  std::thread _worker;
  std::atomic<bool> _stop = false;
  // Guards the incoming and finished queues, which both threads touch.
  std::mutex _mutex;
  std::deque<std::unique_ptr<Transfer>> _incoming, _finished;
  std::vector<std::pair<CURL*, std::unique_ptr<Transfer>>> _active;  // worker thread only
};

}  // namespace

// Parsed by curl itself, so that the host checked is the host it would connect to.
std::string RefusalOf(std::string_view url) {
  if (url.empty()) return "no address is set";
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // No default scheme is asked for, so a bare host name without one fails here.
  if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
    return "not an address";
  auto scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
  auto host = UrlPart(parsed.get(), CURLUPART_HOST);
  if (host.empty()) return "the address names no host";
  if (scheme == "https") return "";
  if (scheme == "http") return IsLoopback(host) ? "" : "plain http is allowed only to this machine";
  return "only https and loopback http are allowed";
}

std::shared_ptr<WebClient> MakeCurlWebClient() {
  return std::make_shared<CurlWebClient>();
}

}  // namespace eng
