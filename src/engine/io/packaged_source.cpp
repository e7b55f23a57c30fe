/*
 * Serves assets from loose files: LooseFiles ignores the address and joins the loose path to its
 * folder. It does not override Lend, so a lent view owns bytes that Read fetched.
 */
#include "engine/io/packaged_source.h"

#include "engine/io/file_io.h"

namespace eng {
namespace {

class LooseFiles final : public PackagedSource {
 public:
  explicit LooseFiles(std::filesystem::path packaged) : _packaged(std::move(packaged)) {}
  std::optional<std::string> Read(std::string_view, const std::filesystem::path& loose) override {
    return TryReadFile(_packaged / loose);
  }
  bool Has(std::string_view, const std::filesystem::path& loose) override {
    std::error_code ec;
    // The error code keeps a failed lookup from throwing; it counts as absent, as a folder does.
    return std::filesystem::is_regular_file(_packaged / loose, ec);
  }
  std::string Where(std::string_view, const std::filesystem::path& loose) const override {
    return (_packaged / loose).string();
  }

 private:
  std::filesystem::path _packaged;
};

}  // namespace

std::shared_ptr<PackagedSource> MakeLooseFiles(std::filesystem::path packaged) {
  return std::make_shared<LooseFiles>(std::move(packaged));
}

}  // namespace eng
