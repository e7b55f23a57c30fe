// Checks, after every stage that makes addressable things, that each address the code asks for
// (eng::UsesAddresses) was made: a missing popup template or clip is refused at bake, on the line
// of the code that lists it. Once the bundles are packed, an address is made when the catalog has it
// (a template's own path or a name the addresses file gives it).
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "bake/stage.h"
#include "engine/core/address_uses.h"
#include "lib/asset_loader/resource_catalog.h"

namespace bake {
namespace {

// The source file from the project's src/ on, as the build may name it from anywhere.
std::string SourceFile(std::string_view file) {
  auto at = file.rfind("src/");
  return std::string(at == std::string_view::npos ? file : file.substr(at));
}

class AddressesStage final : public Stage {
 public:
  std::string_view Name() const override { return "addresses"; }
  int Order() const override { return 500; }

  void Run(Context& context) override {
    const auto made = context.Addresses();
    std::optional<vantor::ResourceCatalog> catalog;
    if (fs::exists(context.out / "aa" / "catalog.bin"))
      catalog.emplace(std::make_shared<const std::string>(ReadFile(context.out / "aa" / "catalog.bin")),
                      "aa/catalog.bin");
    auto known = [&](const std::string& address) {
      vantor::AssetBundleId bundle;
      return catalog ? catalog->TryGetContainingBundle(vantor::AddressUtils::Hash(address), bundle)
                     : made.contains(address);
    };
    for (const eng::AddressUse& use : eng::AddressUses()) {
      std::vector<std::string> addresses;
      try {
        addresses = use.list();
      } catch (const std::exception& e) {
        context.Refuse(SourceFile(use.where.file_name()), static_cast<int>(use.where.line()),
                       fmt::format("the addresses of {} cannot be listed: {}", use.what, e.what()));
        continue;
      }
      for (const std::string& address : addresses)
        if (!known(address))
          context.Refuse(
              SourceFile(use.where.file_name()), static_cast<int>(use.where.line()),
              fmt::format("{} asks for \"{}\", which the content does not have", use.what, address));
    }
  }
};

const RegisterStage<AddressesStage> registered;

}  // namespace
}  // namespace bake
