// A bundle file (aa/00 ...): its index is checked when it is read, so a damaged one is a BundleError
// naming it, and every asset found in one that passed lies inside it.
#include "fuzz.h"
#include "lib/asset_loader/bundle_file.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  std::string baked = Packaged("aa/00");
  return {baked.substr(0, 4096), vantor::BundleFile::Write({{1, "one"}, {0x7882fd, "two"}}),
          vantor::BundleFile::Write({})};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zintra::fuzz;
  try {
    vantor::BundleFile bundle(std::string(Bytes(data, size)), "aa/00");
    std::size_t total = 0;
    for (std::uint32_t probe : {0u, 1u, 0x7882fdu, 0xFFFFFFu})
      if (auto asset = bundle.Find(vantor::Address(probe)))
        total += asset->size() ? std::uint8_t(asset->back()) : 0;
    (void)total;
  } catch (const vantor::BundleError&) {
  }
  return 0;
}
