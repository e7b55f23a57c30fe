// Where packaged assets come from. The game finds each by its address through the catalog of
// bundles; a folder of loose baked files (tests that write a few) is the stand-in, where an asset
// is the file that `loose` names below the folder.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class PackagedSource {
 public:
  virtual ~PackagedSource() = default;
  // The asset's bytes; nullopt when no asset has the address. An asset that exists and cannot be
  // read throws an error naming the file it lies in.
  virtual std::optional<std::string> Read(std::string_view address, const std::filesystem::path& loose) = 0;
  virtual bool Has(std::string_view address, const std::filesystem::path& loose) = 0;
  // The same bytes without a copy where the source can lend them; `owner` keeps them alive.
  struct View {
    std::shared_ptr<const void> owner;
    std::string_view bytes;
  };
  virtual std::optional<View> Lend(std::string_view address, const std::filesystem::path& loose) {
    auto bytes = Read(address, loose);
    if (!bytes) return std::nullopt;
    auto held = std::make_shared<const std::string>(std::move(*bytes));
    return View{held, *held};
  }
  // Names where the assets are, for messages.
  virtual std::string Where(std::string_view address, const std::filesystem::path& loose) const = 0;
};

std::shared_ptr<PackagedSource> MakeLooseFiles(std::filesystem::path packaged);

}  // namespace eng
