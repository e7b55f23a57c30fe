// The installed picture packs (iconify JSON sets under the packs folder), read on first use. An icon
// is named "pack:name"; its SVG is the pack's body in a square view box of the pack's size.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace bake::levels {

class IconPacks {
 public:
  explicit IconPacks(std::filesystem::path packs);
  ~IconPacks();

  // A stable hash of the pack's file, for cache keys (cheaper than parsing it); nullopt if absent.
  std::optional<std::uint64_t> PackHash(const std::string& pack);
  // The whole SVG document of an icon, or nullopt when the pack or the icon is missing.
  std::optional<std::string> Svg(const std::string& id);
  std::filesystem::path PackFile(const std::string& pack) const;

 private:
  struct Pack;
  Pack* Load(const std::string& pack);
  std::filesystem::path _root;
  std::mutex _mutex;
  std::map<std::string, std::unique_ptr<Pack>> _packs;
  std::map<std::string, std::uint64_t> _hashes;
};

}  // namespace bake::levels
