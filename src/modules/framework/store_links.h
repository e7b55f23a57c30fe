// The terms prompt and the store links. In this edition the terms count as accepted and the start-up
// asks nothing; the prompt (two buttons: read the terms, accept) is still there to be opened.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/alerts.h"
#include "engine/device/url_opener.h"
#include "engine/io/settings.h"

namespace zintra {

struct TOSFlow {
  static constexpr const char* kUrlKey = "tos.url";  // the terms page, a key of settings.json
  static bool IsAccepted() { return true; }
  static void Run(bool) {}
  // Comes back after each visit to the terms page until the player accepts.
  static void Prompt(eng::Alerts& alerts, eng::UrlOpener& links, std::string url);
};

enum class AndroidMarketType : std::uint8_t {
  PackageInstaller = 1,
  GooglePlay = 2,
  AmazonAppstore = 3,
  OneStore = 4,
  GalaxyStore = 5,
  Unknown = 6,
};

struct AndroidMarketUtils {
  // By the installer's exact package name; anything else, or none, is Unknown.
  static AndroidMarketType GetMarketType(std::string_view installer);
  static std::string Url(AndroidMarketType type, std::string_view packageName, std::string_view oneStoreId);
};

}  // namespace zintra
