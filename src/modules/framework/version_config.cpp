/*
 * Fetches a small JSON document, parses it and keeps the first good result until ClearCache.
 * FetchAsync answers from that cache when it can, and TryGetCached reads it without any request. A
 * failure leaves the cache empty, so the next call asks again.
 */
#include "modules/framework/version_config.h"

#include "engine/core/log.h"
#include "engine/formats/json.h"
#include "engine/net/fetch.h"

namespace zintra {

bool VersionConfig::TryGetValue(const std::vector<std::string>& array, std::string_view key,
                                std::string& value) {
  // Steps over pairs and needs i + 1 in range, so a last key without a value is ignored: in
  // {"1.0", "a", "1.1"} only "1.0" can be found.
  for (std::size_t i = 0; i + 1 < array.size(); i += 2)
    if (array[i] == key) {
      value = array[i + 1];
      return true;
    }
  value.clear();
  return false;
}

VersionConfig VersionConfig::Parse(std::string_view json) {
  auto document = eng::Json::Parse(std::string(json));
  VersionConfig config;
  // Both members are optional; a missing one leaves an empty string or list and is no error.
  if (document.Has("ReviewingVersion")) config.reviewingVersion = document.Get("ReviewingVersion").AsString();
  if (document.Has("LangPackMap")) {
    auto map = document.Get("LangPackMap");
    for (std::size_t i = 0; i < map.Size(); ++i) config.langPackMap.push_back(map.At(i).AsString());
  }
  return config;
}

std::optional<VersionConfig>& VersionConfigFetcher::Cache() {
  static std::optional<VersionConfig> cache;
  return cache;
}

bool VersionConfigFetcher::TryGetCached(VersionConfig& config) {
  if (!Cache()) return false;
  config = *Cache();
  return true;
}

eng::Task<std::optional<VersionConfig>> VersionConfigFetcher::FetchAsync(eng::WebClient& client,
                                                                         std::string url) {
  if (Cache()) co_return Cache();
  if (url.empty()) co_return std::nullopt;  // no address configured: the offline path
  eng::WebRequest request;
  request.url = std::move(url);
  request.timeoutSeconds = kTimeout;
  auto response = co_await eng::Fetch(client, std::move(request));
  if (!response.ok) co_return std::nullopt;
  try {
    // Parse finishes before the assignment, so a body that throws leaves the cache empty.
    Cache() = VersionConfig::Parse(response.body);
  } catch (...) {
    eng::LogException("[VersionConfigFetcher]", std::current_exception());
    co_return std::nullopt;
  }
  co_return Cache();
}

}  // namespace zintra
