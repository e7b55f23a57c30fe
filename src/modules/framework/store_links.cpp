/*
 * Shows the terms prompt until it is accepted, and maps an installer's package name to a market
 * type and from there to a link.
 */
#include "modules/framework/store_links.h"

#include <memory>

#include "engine/tasks/scheduler.h"

namespace zintra {

namespace {
// The text is taken by value so that it lives through the wait; the two services are plain
// pointers and must outlive it.
eng::Task<> PromptAgainSoon(eng::Alerts* alerts, eng::UrlOpener* links, std::string url) {
  co_await eng::Delay(0.1, eng::TimeBase::Real);
  TOSFlow::Prompt(*alerts, *links, std::move(url));
}
}  // namespace

void TOSFlow::Prompt(eng::Alerts& alerts, eng::UrlOpener& links, std::string url) {
  // TOS.Title, TOS.Message, TOS.Button_TermsOfUse, TOS.Button_Accept
  eng::Alert alert{
      "Terms of Use", "Please read and accept the terms of use to play.", {"Terms of Use", "Accept"}};
  alerts.Show(std::move(alert), [&alerts, &links, url](int button) {
    // Index 0 is the button that opens the terms, and any other ends the loop. After opening them
    // the prompt returns 0.1 s later, even if the address is empty.
    if (button != 0) return;
    if (!url.empty()) links.Open(url);
    [[maybe_unused]] auto again = PromptAgainSoon(&alerts, &links, url);
  });
}

AndroidMarketType AndroidMarketUtils::GetMarketType(std::string_view installer) {
  // Names must match exactly, and anything else is Unknown.
  if (installer == "com.google.android.packageinstaller") return AndroidMarketType::PackageInstaller;
  if (installer == "com.android.vending") return AndroidMarketType::GooglePlay;
  if (installer == "com.amazon.venezia") return AndroidMarketType::AmazonAppstore;
  if (installer == "com.skt.skaf.A000Z00040") return AndroidMarketType::OneStore;
  if (installer == "com.sec.android.app.samsungapps") return AndroidMarketType::GalaxyStore;
  return AndroidMarketType::Unknown;
}

std::string AndroidMarketUtils::Url(AndroidMarketType type, std::string_view packageName,
                                    std::string_view oneStoreId) {
  // Only OneStore uses its own product id. All other types, Unknown included, share the market
  // scheme with the package name.
  if (type == AndroidMarketType::OneStore) return "onestore://common/product/" + std::string(oneStoreId);
  return "market://details?id=" + std::string(packageName);
}

}  // namespace zintra
