#include "engine/net/web_client.h"

#include "engine/net/fetch.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/x509.h>
#include <unistd.h>
#include <chrono>
#include <thread>

#include "engine/io/file_io.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace eng {
namespace {

using namespace std::chrono_literals;

// A loopback server with the few answers the tests need.
class LoopbackServer {
 public:
  LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>()) {}
  // Takes the server by pointer so that the certificate test can hand in an SSLServer and get the
  // same routes. The routes are registered before the thread starts listening.
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server) : _server(std::move(server)) {
    _server->Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hi", "text/plain");
    });
    _server->Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Must stay longer than the 1400 ms bound in the failure test: a client that ignored its 0.3
      // s time-out would then miss that bound.
      std::this_thread::sleep_for(1500ms);
      res.set_content("late", "text/plain");
    });
    _server->Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    _server->Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_param_value("id") + "|" + req.get_param_value("sign"), "text/plain");
    });
    _server->Post("/upload", [](const httplib::Request& req, httplib::Response& res) {
      auto file = req.get_file_value("payload");
      res.set_content(req.get_file_value("id").content + "|" + file.filename + "|" + file.content,
                      "text/plain");
    });
    // Binding happens here and not on the thread, so _port is known before Url can be called.
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
  }
  ~LoopbackServer() {
    // stop makes listen_after_bind return; without it join would wait forever, and without join
    // the thread's destructor would end the program.
    _server->stop();
    _thread.join();
  }
  std::string Url(std::string_view scheme, std::string_view path) const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme, _port, path);
  }

 private:
  std::unique_ptr<httplib::Server> _server;
  int _port = 0;
  std::thread _thread;
};

// Answers every connection with bytes that are not HTTP.
class GarbageServer {
 public:
  GarbageServer() {
    // sin_port stays 0, which lets the system pick a free port; getsockname then reads back the
    // one it chose.
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    ::listen(_fd, 4);
    _thread = std::thread([this] {
      // One connection is accepted, answered and closed, then the thread ends, so an object serves
      // a single request.
      int client = ::accept(_fd, nullptr, nullptr);
      if (client < 0) return;
      char buffer[1024];
      // The request is read before answering, because closing a socket with unread input can reset
      // the connection and lose the junk on its way.
      [[maybe_unused]] auto got = ::read(client, buffer, sizeof buffer);
      static const char kJunk[] = "\x01\x02garbage that is no status line\r\n\r\n\xff\xfe";
      // The - 1 leaves out the literal's closing NUL.
      [[maybe_unused]] auto sent = ::write(client, kJunk, sizeof kJunk - 1);
      ::close(client);
    });
  }
  // If no client ever came, accept is still blocking: shutdown wakes it with an error, the thread
  // returns, and join can finish.
  ~GarbageServer() {
    ::shutdown(_fd, SHUT_RDWR);
    ::close(_fd);
    _thread.join();
  }
  std::string Url() const { return fmt::format("http://127.0.0.1:{}/version.json", _port); }

 private:
  int _fd = -1, _port = 0;
  std::thread _thread;
};

// Sends one request and pumps, as the frame loop does, until its callback has run.
WebResponse Exchange(WebClient& client, WebRequest request) {
  std::optional<WebResponse> result;
  client.Send(std::move(request), [&](WebResponse r) { result = std::move(r); });
  EXPECT_FALSE(result) << "the callback never runs inside Send";
  // Bounds the wait, so that a lost callback fails the test instead of hanging it.
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!result && std::chrono::steady_clock::now() < deadline) {
    client.Pump();
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_TRUE(result) << "no answer within 10 s";
  // After a time-out the caller gets a default response to check, not an empty optional to
  // dereference.
  return result.value_or(WebResponse{});
}

// The default of 5 s lies below the 10 s that Exchange waits, so a hung request ends as the
// client's own failure first.
WebRequest Get(std::string url, double timeout = 5) {
  WebRequest r;
  r.url = std::move(url);
  r.timeoutSeconds = timeout;
  return r;
}

TEST(WebClient, GetsAndPosts) {
  LoopbackServer server;
  auto client = MakeCurlWebClient();
  auto hello = Exchange(*client, Get(server.Url("http", "/hello")));
  EXPECT_TRUE(hello.ok);
  EXPECT_EQ(hello.status, 200);
  EXPECT_EQ(hello.body, "hi");

  WebRequest form;
  form.method = WebRequest::Method::PostForm;
  form.url = server.Url("http", "/form");
  // The values hold characters with a meaning in form bodies. Unescaped, the first would split at
  // & into id=cat and box=1, and the + in the second would be read as a space.
  form.fields = {{"id", "cat&box=1"}, {"sign", "ab+/="}};
  EXPECT_EQ(Exchange(*client, form).body, "cat&box=1|ab+/=");

  WebRequest upload;
  upload.method = WebRequest::Method::PostMultipart;
  upload.url = server.Url("http", "/upload");
  upload.fields = {{"id", "42"}};
  // The length 3 is given because the data starts with a NUL, where a plain literal would end. The
  // expected answer is 17 long for the same reason: 14 characters up to the second bar, then 3
  // bytes.
  upload.file = FilePart{"payload", "payload.br", "application/octet-stream", std::string("\0\x01\x02", 3)};
  EXPECT_EQ(Exchange(*client, upload).body, std::string("42|payload.br|\0\x01\x02", 17));
}

TEST(WebClient, SavesABodyToAFile) {
  LoopbackServer server;
  auto client = MakeCurlWebClient();
  // FreshTempDir removes the folder and does not create it, so the save succeeds only if the
  // client makes the missing folder.
  auto file = testing::FreshTempDir("web_save") / "LangPack.zip";
  auto request = Get(server.Url("http", "/hello"));
  request.saveTo = file;
  EXPECT_TRUE(Exchange(*client, request).ok);
  EXPECT_EQ(ReadFile(file), "hi");
  // A 404 must leave no file behind, or a later reader could take an error page for the download.
  request.url = server.Url("http", "/missing");
  request.saveTo = file.parent_path() / "absent.zip";
  EXPECT_FALSE(Exchange(*client, request).ok);
  EXPECT_FALSE(std::filesystem::exists(request.saveTo));
}

TEST(WebClient, FailuresAreLoggedAndReported) {
  LoopbackServer server;
  GarbageServer garbage;
  auto client = MakeCurlWebClient();
  struct Case {
    const char* what;
    WebRequest request;
  };
  std::vector<Case> cases = {
      {"time-out", Get(server.Url("http", "/slow"), 0.3)},
      {"not found", Get(server.Url("http", "/missing"))},
      {"garbage", Get(garbage.Url())},
      {"tls to a plain server", Get(server.Url("https", "/hello"))},
      {"nobody listening", Get("http://127.0.0.1:1/version.json")},
  };
  for (auto& c : cases) {
    // Built anew for each case, so that the count of one warning below covers a single request.
    testing::LogCapture log;
    auto start = std::chrono::steady_clock::now();
    auto response = Exchange(*client, c.request);
    EXPECT_FALSE(response.ok) << c.what;
    EXPECT_FALSE(response.error.empty()) << c.what;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1400ms) << c.what << " waited for the slow answer";
    // An ASSERT, since the next line indexes the first warning.
    ASSERT_EQ(log.Lines(LogLevel::Warning).size(), 1u) << c.what;
    EXPECT_NE(log.Lines(LogLevel::Warning)[0].find("failed"), std::string::npos);
  }
}

// A self-signed certificate for 127.0.0.1: the client must refuse it.
TEST(WebClient, RefusesAnUnverifiedCertificate) {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from now for an hour, so the dates give the client no reason to refuse; issuer and
  // subject are the same name and the key signs itself.
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, X509_get_subject_name(cert));
  X509_sign(cert, key, EVP_sha256());
  {
    // The inner block ends server and client before the certificate and key are freed below.
    LoopbackServer server(std::make_unique<httplib::SSLServer>(cert, key));
    auto client = MakeCurlWebClient();
    testing::LogCapture log;
    auto response = Exchange(*client, Get(server.Url("https", "/hello")));
    EXPECT_FALSE(response.ok);
    // The route would have answered "hi", so an empty body shows that nothing came through.
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u);
  }
  X509_free(cert);
  EVP_PKEY_free(key);
}

TEST(WebClient, RefusesAddressesWithoutSendingAnything) {
  struct Case {
    const char* url;
    bool refused;
  };
  // RefusalOf gives an empty text for an address it accepts. Plain http passes for loopback hosts
  // alone, whatever the case of the scheme. A name that merely begins like the loopback address is
  // refused, and so is one where that address stands before the @, as the host is what follows it.
  for (auto [url, refused] : std::vector<Case>{{"https://storage.example/pack.zip", false},
                                               {"http://127.0.0.1:8080/x", false},
                                               {"http://localhost/x", false},
                                               {"http://[::1]:80/x", false},
                                               {"HTTP://127.9.9.9/x", false},
                                               {"", true},
                                               {"http://storage.example/pack.zip", true},
                                               {"http://127.0.0.1.example/x", true},
                                               {"http://user@storage.example/x", true},
                                               {"http://127.0.0.1@storage.example/x", true},
                                               {"file:///etc/passwd", true},
                                               {"ftp://127.0.0.1/x", true},
                                               {"storage.example/x", true}})
    EXPECT_EQ(!RefusalOf(url).empty(), refused) << url;

  auto client = MakeCurlWebClient();
  testing::LogCapture log;
  auto empty = Exchange(*client, Get(""));
  EXPECT_FALSE(empty.ok);
  EXPECT_TRUE(log.Lines(LogLevel::Warning).empty()) << "an empty address is the ordinary offline path";
  EXPECT_FALSE(Exchange(*client, Get("http://storage.example/version.json?key=secret")).ok);
  // The capture spans both requests, so a count of 1 also confirms that the empty address added no
  // warning.
  ASSERT_EQ(log.Lines(LogLevel::Warning).size(), 1u);
  EXPECT_EQ(log.Lines(LogLevel::Warning)[0].find("secret"), std::string::npos)
      << "queries stay out of the log";
}

TEST(WebClient, AwaitsAnAnswerAsATask) {
  LoopbackServer server;
  auto client = MakeCurlWebClient();
  auto task = Fetch(*client, Get(server.Url("http", "/hello")));
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!task.Done() && std::chrono::steady_clock::now() < deadline) {
    client->Pump();
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_TRUE(task.Done());
  EXPECT_EQ(task.Result().body, "hi");

  auto pending = Fetch(*client, Get(server.Url("http", "/slow")));
  // Destroying the client must complete the task by itself: nobody pumps after this, yet the task
  // has to be done and failed.
  client.reset();  // the program ends before the answer
  ASSERT_TRUE(pending.Done());
  EXPECT_TRUE(pending.Failed());
}

TEST(WebClient, TheOfflineStandInFailsEveryRequestLater) {
  auto client = MakeOfflineWebClient();
  auto response = Exchange(*client, Get("https://storage.example/version.json"));
  EXPECT_FALSE(response.ok);
  EXPECT_EQ(response.error, "offline");
}

}  // namespace
}  // namespace eng
