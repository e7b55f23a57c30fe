// The remote version configuration: which app version is under store review and which language pack
// belongs to each app version. Fetched once a run from the address in settings.json
// ("versionConfig.url"); without one nothing is asked and the game goes on offline.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/settings.h"
#include "engine/net/web_client.h"
#include "engine/tasks/task.h"

namespace zintra {

struct VersionConfig {
  std::string reviewingVersion;
  std::vector<std::string> langPackMap;  // pairs: an app version, then its language pack

  bool TryGetLangPack(std::string_view version, std::string& langPack) const {
    return TryGetValue(langPackMap, version, langPack);
  }
  // Keys sit at even places only; a value is never taken for a key.
  static bool TryGetValue(const std::vector<std::string>& array, std::string_view key, std::string& value);
  // Throws on a body that is not the document.
  static VersionConfig Parse(std::string_view json);
};

class VersionConfigFetcher {
 public:
  static constexpr const char* kSettingsKey = "versionConfig.url";
  static constexpr double kTimeout = 5;

  // Empty when offline, on a failed request (tried again next time) or an unreadable body (logged).
  static eng::Task<std::optional<VersionConfig>> FetchAsync(eng::WebClient& client, std::string url);
  static bool TryGetCached(VersionConfig& config);
  static std::string UrlFrom(const eng::Settings& settings) { return settings.String(kSettingsKey); }
  static void ClearCache() { Cache().reset(); }

 private:
  static std::optional<VersionConfig>& Cache();
};

// The analytics facades of this edition: they take every call and send nothing.
struct FABuilder {
  FABuilder Add(std::string_view, int) const { return *this; }
  FABuilder Add(std::string_view, double) const { return *this; }
  FABuilder Add(std::string_view, std::string_view) const { return *this; }
  FABuilder Add(std::string_view, bool) const { return *this; }
  void Log() const {}
};
struct FA {
  static FABuilder Begin(std::string_view) { return {}; }
  static void Log(std::string_view) {}
};
struct TenjinManager {
  static void Initialize() {}
  static void Connect() {}
  static void SendEvent(std::string_view) {}
  static void SendEvent(std::string_view, int) {}
};
struct CrashlyticsErrorLogger {
  static void EnableLogging() {}
  static void DisableLogging() {}
};

}  // namespace zintra
