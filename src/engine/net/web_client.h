// Web requests, made off the main thread and answered on it. Only https goes out; plain http is for
// loopback, and an empty address means no request at all (the caller's offline path).
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct FormField {
  std::string name, value;
};

struct FilePart {
  std::string field, fileName, contentType = "application/octet-stream";
  std::string bytes;
};

struct WebRequest {
  enum class Method { Get, PostForm, PostMultipart };
  Method method = Method::Get;
  std::string url;
  double timeoutSeconds = 15;  // the whole exchange, connection included
  std::vector<FormField> fields;
  std::optional<FilePart> file;  // the multipart post's file part
  std::filesystem::path saveTo;  // when set, a successful body is written there atomically, not returned
};

struct WebResponse {
  bool ok = false;  // a 2xx answer
  long status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // why it failed, in words; empty when ok
};

class WebClient {
 public:
  using Done = std::function<void(WebResponse)>;
  virtual ~WebClient() = default;
  // done runs later, on the main thread, from Pump; never inside Send. A failure is logged.
  virtual void Send(WebRequest request, Done done) = 0;
  // Once a frame on the main thread: runs the callbacks of finished requests.
  virtual void Pump() = 0;

  void Get(std::string url, double timeoutSeconds, Done done);
  void PostForm(std::string url, std::vector<FormField> fields, Done done);
};

// Why the address may not be requested, or empty when it may.
std::string RefusalOf(std::string_view url);
std::shared_ptr<WebClient> MakeCurlWebClient();
// Every request fails as if there were no network: the stand-in for tests and for a run without one.
std::shared_ptr<WebClient> MakeOfflineWebClient();

}  // namespace eng
