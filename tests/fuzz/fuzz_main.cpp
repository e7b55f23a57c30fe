/*
 * Supplies the file helpers the fuzzers share and the start-up hook that can write out seeds
 * instead of fuzzing. Packaged tries a loose file first and then looks inside the bundles, and
 * gives an empty string when it finds neither, which the seed writer skips. Scratch files live in
 * one folder per process, removed at normal exit.
 */
#include <unistd.h>
#include <cstdlib>
#include <fstream>

#include "fuzz.h"
#include "lib/asset_loader/bundle_file.h"
#include "lib/asset_loader/resource_catalog.h"

namespace zintra::fuzz {

std::string Packaged(std::string_view relative) {
  const char* data = std::getenv("ZINTRA_DATA");
  if (!data) return {};
  const std::filesystem::path root(data);
  std::ifstream in(root / relative, std::ios::binary);
  if (in) return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Packed: "aa/<kind>/<address>.<ext>" is the asset at <address> in the catalog's bundles.
  std::filesystem::path path(relative);
  auto it = path.begin();
  // The path needs "aa" and a kind after it; the last test also steps onto the kind, which the
  // loop below then skips.
  if (it == path.end() || *it != "aa" || ++it == path.end()) return {};
  std::filesystem::path address;
  for (++it; it != path.end(); ++it) address /= *it;
  try {
    std::ifstream catalogFile(root / "aa" / "catalog.bin", std::ios::binary);
    auto bytes = std::make_shared<const std::string>(std::istreambuf_iterator<char>(catalogFile),
                                                     std::istreambuf_iterator<char>());
    vantor::ResourceCatalog catalog(bytes, "catalog.bin");
    // The hash is taken without the extension: "aa/audio/AudioMaster.mixer" is looked up as
    // "AudioMaster".
    auto hash = vantor::AddressUtils::Hash(address.replace_extension().generic_string());
    vantor::AssetBundleId id;
    if (!catalog.TryGetContainingBundle(hash, id)) return {};
    std::ifstream bundleFile(root / "aa" / vantor::AssetBundleIdUtils::Name(id), std::ios::binary);
    vantor::BundleFile bundle({std::istreambuf_iterator<char>(bundleFile), std::istreambuf_iterator<char>()},
                              "bundle");
    auto asset = bundle.Find(hash);
    // Copied into a string of its own before the bundle goes out of scope.
    return asset ? std::string(*asset) : std::string();
  } catch (const std::exception&) {
    // A catalog or bundle that cannot be read counts as absent data, so a fuzzer can still start
    // from its handmade seeds.
    return {};
  }
}

namespace {
struct ScratchDir {
  std::filesystem::path path;
  // Runs at exit, where a throw would end the process, so removal errors go into the code and are
  // dropped.
  ~ScratchDir() {
    std::error_code error;
    if (!path.empty()) std::filesystem::remove_all(path, error);
  }
};
}  // namespace

const std::filesystem::path& Scratch() {
  static const ScratchDir dir{[] {
    // Memory-backed when the machine has it: the preference store flushes every save to disk.
    std::error_code error;
    auto base = std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                                 : std::filesystem::temp_directory_path();
    // The process id keeps fuzzers running side by side out of each other's files.
    auto d = base / ("zintra-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }()};
  return dir.path;
}

void WriteScratch(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  // Truncating matters because paths are reused: a shorter input must not keep the tail of the one
  // before.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* dir = std::getenv("ZINTRA_FUZZ_SEEDS");
  if (!dir) return 0;
  int n = 0;
  for (const auto& seed : zintra::fuzz::Seeds()) {
    if (seed.empty()) continue;  // a baked file that is not there
    // The counter moves only for seeds written, so the names have no gaps. The stream closes at
    // the end of each round, before the exit below, which would not destroy local objects.
    std::ofstream out(std::filesystem::path(dir) / ("seed" + std::to_string(n++)), std::ios::binary);
    out.write(seed.data(), static_cast<std::streamsize>(seed.size()));
  }
  std::exit(0);
}
