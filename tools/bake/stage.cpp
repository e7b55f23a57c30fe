/*
 * Holds what the stages share: a context that collects faults and writes output, a lookup of the
 * addresses baked so far, the stage list, and helpers to hash and read files. Write records each
 * path it is given, and Addresses builds on that record, or on the output folder when nothing has
 * been written in this run.
 */
#include "bake/stage.h"

#include "lib/asset_loader/bundle_file.h"
#include "lib/asset_loader/resource_catalog.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake {

// A file under the content folder is shown relative to it, so content/levels/a.yaml reads
// levels/a.yaml; other paths are shown as they were given.
void Context::Refuse(const fs::path& file, int line, std::string message) {
  std::error_code ec;
  auto rel = fs::relative(file, content, ec);
  std::string shown =
      (!ec && !rel.empty() && rel.native().rfind("..", 0) != 0) ? rel.string() : file.string();
  _faults.push_back({std::move(shown), line, std::move(message)});
}

void Context::Write(const fs::path& relativeToOut, std::string_view bytes) {
  // Recorded before the early return, so that an unchanged file still counts as written for
  // Addresses.
  _written.insert(relativeToOut.lexically_normal());
  fs::path path = out / relativeToOut;
  std::error_code ec;
  // The sizes are compared first to spare reading a file that must differ. Equal bytes leave the
  // file and its timestamp alone.
  if (fs::exists(path, ec) && fs::file_size(path, ec) == bytes.size() && ReadFile(path) == bytes) return;
  fs::create_directories(path.parent_path());
  fs::path temp = path;
  temp += ".tmp";
  {
    // The bytes go to a neighbouring .tmp file, and the old file stands until the rename. The
    // block closes the stream first.
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) throw std::runtime_error("cannot write " + temp.string());
  }
  fs::rename(temp, path);
}

std::set<std::string> Context::Addresses() const {
  std::set<fs::path> files = _written;
  std::error_code ec;
  if (files.empty() && fs::is_directory(out / "aa", ec))
    for (auto& entry : fs::recursive_directory_iterator(out / "aa", ec))
      if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), out));
  std::set<std::string> known;
  for (const fs::path& file : files) {
    // For aa/kind/foo/bar.png the first two parts are passed over and the extension dropped, which
    // leaves foo/bar. A file directly in aa, such as aa/catalog.bin, leaves nothing and is not
    // listed.
    auto it = file.begin();
    if (it == file.end() || *it != "aa" || ++it == file.end()) continue;  // not below aa/<kind>/
    fs::path inKind;
    for (++it; it != file.end(); ++it) inKind /= *it;
    if (!inKind.empty()) known.insert(inKind.replace_extension().generic_string());
  }
  known.merge(Sprites());
  return known;
}

std::set<std::string> Context::Sprites() const {
  std::set<std::string> known;
  // The atlas table lists a sprite a line: "sprite ADDRESS page x y ...".
  std::string text;
  if (std::ifstream table(out / "aa" / "atlas" / "sprites.txt"); table) {
    std::ostringstream s;
    s << table.rdbuf();
    text = std::move(s).str();
  } else {
    text = PackedAsset(out, "sprites");  // a bake of one stage, after the loose table was packed
  }
  {
    std::istringstream table(text);
    for (std::string line; std::getline(table, line);) {
      std::istringstream words(line);
      std::string kind, address;
      if (words >> kind >> address && kind == "sprite") known.insert(address);
    }
  }
  return known;
}

// Finds the bundle by the address's hash in the catalog, then the asset by the same hash in the
// bundle. A missing catalog, an unknown address and an unreadable file all give an empty string,
// so callers need no handling of their own.
std::string PackedAsset(const fs::path& out, std::string_view address) {
  std::error_code ec;
  if (!fs::exists(out / "aa" / "catalog.bin", ec)) return {};
  try {
    vantor::ResourceCatalog catalog(std::make_shared<const std::string>(ReadFile(out / "aa" / "catalog.bin")),
                                    "aa/catalog.bin");
    vantor::AssetBundleId id;
    auto hash = vantor::AddressUtils::Hash(address);
    if (!catalog.TryGetContainingBundle(hash, id)) return {};
    vantor::BundleFile bundle(ReadFile(out / "aa" / vantor::AssetBundleIdUtils::Name(id)), "bundle");
    auto asset = bundle.Find(hash);
    return asset ? std::string(*asset) : std::string();
  } catch (const std::exception&) {
    return {};
  }
}

std::vector<StageFactory>& Stages() {
  // Built on the first call, so the list can be used while other files' statics are still being
  // set up.
  static std::vector<StageFactory> stages;
  return stages;
}

// The result can seed the next call: hashing ab equals hashing b with the hash of a as seed. Empty
// input returns the seed, and the product wraps at 64 bits.
std::uint64_t Hash(std::string_view bytes, std::uint64_t seed) {
  std::uint64_t h = seed;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps line endings as they are, which the byte comparison in Write relies on.
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream s;
  s << f.rdbuf();
  return std::move(s).str();
}

}  // namespace bake
