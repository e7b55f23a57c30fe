/*
 * Builds the Get and PostForm shorthands on Send, and provides a client that sends nothing. That
 * client queues only the callbacks and answers them from Pump with an "offline" error.
 */
#include "engine/net/web_client.h"

#include <mutex>

#include "engine/core/log.h"

namespace eng {

void WebClient::Get(std::string url, double timeoutSeconds, Done done) {
  WebRequest request;
  request.url = std::move(url);
  request.timeoutSeconds = timeoutSeconds;
  Send(std::move(request), std::move(done));
}

void WebClient::PostForm(std::string url, std::vector<FormField> fields, Done done) {
  // The timeout is left at the request's default of 15 seconds.
  WebRequest request;
  request.method = WebRequest::Method::PostForm;
  request.url = std::move(url);
  request.fields = std::move(fields);
  Send(std::move(request), std::move(done));
}

namespace {

class OfflineWebClient : public WebClient {
 public:
  void Send(WebRequest request, Done done) override {
    std::scoped_lock lock(_mutex);
    _finished.push_back(std::move(done));
  }
  void Pump() override {
    std::vector<Done> finished;
    {
      std::scoped_lock lock(_mutex);
      // Emptied under the lock but run outside it, so a callback may call Send again; that request
      // is answered by the next Pump.
      finished.swap(_finished);
    }
    for (auto& done : finished) {
      try {
        done(WebResponse{false, 0, {}, "offline"});
      } catch (...) {
        LogException("web request callback", std::current_exception());
      }
    }
  }

 private:
  std::mutex _mutex;
  std::vector<Done> _finished;
};

}  // namespace

std::shared_ptr<WebClient> MakeOfflineWebClient() {
  return std::make_shared<OfflineWebClient>();
}

}  // namespace eng
