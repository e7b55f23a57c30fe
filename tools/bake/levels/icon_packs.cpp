/*
 * Turns an icon id into a complete SVG document and gives a cheap hash of a pack for cache keys.
 * Both lookups take the mutex and keep what they read for the life of the object, in separate
 * maps, so asking for a hash does not parse the pack.
 */
#include "bake/levels/icon_packs.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/stage.h"

namespace bake::levels {

struct IconPacks::Pack {
  nlohmann::json json;
};

IconPacks::IconPacks(std::filesystem::path packs) : _root(std::move(packs)) {}
IconPacks::~IconPacks() = default;

std::filesystem::path IconPacks::PackFile(const std::string& pack) const {
  return _root / "@iconify-json" / pack / "icons.json";
}

// An absent pack is not remembered, so a later call looks on disk again.
std::optional<std::uint64_t> IconPacks::PackHash(const std::string& pack) {
  std::lock_guard lock(_mutex);
  if (auto it = _hashes.find(pack); it != _hashes.end()) return it->second;
  std::error_code ec;
  if (!std::filesystem::exists(PackFile(pack), ec)) return std::nullopt;
  // The lock file pins the pack, so its version names its bytes; hashing the manifest is enough.
  auto manifest = _root / "@iconify-json" / pack / "package.json";
  std::uint64_t h = Hash(ReadFile(manifest));
  h = Hash(std::to_string(std::filesystem::file_size(PackFile(pack), ec)), h);
  _hashes[pack] = h;
  return h;
}

// The caller must hold _mutex; locking here as well would deadlock, since Svg already has it. The
// pointer stays good because no entry is ever removed from _packs.
IconPacks::Pack* IconPacks::Load(const std::string& pack) {
  if (auto it = _packs.find(pack); it != _packs.end()) return it->second.get();
  std::error_code ec;
  if (!std::filesystem::exists(PackFile(pack), ec)) return nullptr;
  auto p = std::make_unique<Pack>();
  p->json = nlohmann::json::parse(ReadFile(PackFile(pack)));
  return (_packs[pack] = std::move(p)).get();
}

std::optional<std::string> IconPacks::Svg(const std::string& id) {
  auto colon = id.find(':');
  if (colon == std::string::npos) return std::nullopt;
  std::string pack = id.substr(0, colon), name = id.substr(colon + 1);
  std::lock_guard lock(_mutex);
  Pack* p = Load(pack);
  if (!p) return std::nullopt;
  const auto& icons = p->json["icons"];
  // Without an "aliases" key an empty object stands in, so the lookups below need no special case.
  const auto& aliases = p->json.contains("aliases") ? p->json["aliases"] : nlohmann::json::object();
  // Follow plain aliases to their parent; an alias that transforms its parent is not followed.
  for (int hops = 0; hops < 4 && !icons.contains(name); ++hops) {
    if (!aliases.contains(name)) return std::nullopt;
    const auto& a = aliases[name];
    // An alias with any key besides "parent" changes its parent's look, so it counts as not found.
    if (a.size() != 1) return std::nullopt;
    name = a["parent"].get<std::string>();
  }
  if (!icons.contains(name)) return std::nullopt;
  const auto& icon = icons[name];
  // The icon's own size wins, then the pack's, then 16.
  int w = icon.value("width", p->json.value("width", 16));
  int h = icon.value("height", p->json.value("height", 16));
  int left = icon.value("left", 0), top = icon.value("top", 0);
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" width="{}" height="{}">{}</svg>)",
      left, top, w, h, w, h, icon["body"].get<std::string>());
}

}  // namespace bake::levels
