// Opens web pages and mail links in the desktop's own programs.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False (and a warning) when the link is refused or nothing could open it.
  virtual bool Open(std::string_view url) = 0;
};

// Only http(s) and mailto links leave the game: a link from content or the network must not start
// an arbitrary handler.
bool IsOpenableLink(std::string_view url);
// mailto:to?subject=...&body=..., with both texts percent-encoded.
std::string MailLink(std::string_view to, std::string_view subject, std::string_view body);

std::shared_ptr<UrlOpener> MakeSdlUrlOpener();

// Keeps what it was asked to open: the stand-in for tests and the driver.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(std::string_view url) override;
  std::vector<std::string> opened;
};

}  // namespace eng
