// Reads zip archives (the downloaded language packs): entries by name, or all of them into a folder.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ZipReader {
 public:
  // Both throw FormatError naming the archive when it cannot be opened or is not a zip.
  static ZipReader Open(const std::filesystem::path& file);
  static ZipReader FromBytes(std::string bytes, std::string name = "archive");
  ZipReader(ZipReader&&) noexcept;
  ZipReader& operator=(ZipReader&&) noexcept;
  ~ZipReader();

  // Files only, in archive order; folders are left out.
  std::vector<std::string> Names() const;
  // Empty when there is no such entry; FormatError when the entry is corrupt.
  std::optional<std::string> Read(std::string_view name) const;
  // Writes every file below folder, making subfolders. An entry whose name would land outside the
  // folder (absolute, or with "..") is refused with FormatError before anything is written.
  void ExtractTo(const std::filesystem::path& folder) const;

 private:
  struct Impl;
  explicit ZipReader(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace eng
