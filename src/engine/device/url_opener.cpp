/*
 * Checks links against a short list of schemes before handing them to SDL, and builds mail links;
 * the recording opener applies the same check, so it keeps only links that the SDL one would have
 * tried.
 */
#include "engine/device/url_opener.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace eng {
namespace {

std::string Percent(std::string_view text) {
  std::string out;
  // Unsigned, because std::isalnum needs a non-negative value and the hex form needs 00 to FF: a
  // space becomes "%20" and "ü" in UTF-8 becomes "%C3%BC".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
      out += static_cast<char>(c);
    else
      out += fmt::format("%{:02X}", c);
  }
  return out;
}

// The prefix must be given in lower case, as only the text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

class SdlUrlOpener : public UrlOpener {
 public:
  bool Open(std::string_view url) override {
    if (!IsOpenableLink(url)) {
      LogWarning("links: refused to open {}", url.substr(0, url.find(':')));
      return false;
    }
    // SDL needs a terminated string, which a view does not promise.
    std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
      LogWarning("links: could not open a link: {}", SDL_GetError());
      return false;
    }
    return true;
  }
};

}  // namespace

bool IsOpenableLink(std::string_view url) {
  // The length 3 is needed because the literal begins with NUL and would otherwise read as empty.
  if (url.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos) return false;
  return StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://") ||
         StartsWithNoCase(url, "mailto:");
}

std::string MailLink(std::string_view to, std::string_view subject, std::string_view body) {
  return fmt::format("mailto:{}?subject={}&body={}", Percent(to), Percent(subject), Percent(body));
}

std::shared_ptr<UrlOpener> MakeSdlUrlOpener() {
  return std::make_shared<SdlUrlOpener>();
}

bool RecordingUrlOpener::Open(std::string_view url) {
  if (!IsOpenableLink(url)) return false;
  opened.emplace_back(url);
  return true;
}

}  // namespace eng
