/*
 * Resolves where files live and fills a Folders by one of two routes, a single home folder or the
 * XDG variables. Neither route touches the disk; Create makes the writable folders afterwards, and
 * ReadPackaged then reads baked files through TryReadFile.
 */
#include "engine/io/folders.h"

#include <unistd.h>
#include <cstdlib>

#include "engine/io/file_io.h"

namespace eng {
namespace {

// With the variable unset and HOME=/home/me, ".cache" gives /home/me/.cache; without HOME it gives
// /tmp/.cache.
std::filesystem::path XdgBase(const char* variable, const char* fallbackBelowHome) {
  const char* value = std::getenv(variable);
  // The XDG rules ignore a relative value.
  if (value && *value && std::filesystem::path(value).is_absolute()) return value;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : "/tmp") / fallbackBelowHome;
}

}  // namespace

Folders Folders::ForHome(const std::filesystem::path& home, const std::filesystem::path& packaged) {
  // Made absolute at once, so a later change of the current folder cannot move the files.
  auto root = std::filesystem::absolute(home);
  // Filled by position: all fields are paths, so a swapped pair would still compile.
  return Folders{root / "data", root / "cache", root / "config",
                 root / "sdk",  packaged,       root / "data" / "Shared"};
}

Folders Folders::FromXdg(const std::filesystem::path& packaged) {
  auto data = XdgBase("XDG_DATA_HOME", ".local/share");
  return Folders{data / "zintra",
                 XdgBase("XDG_CACHE_HOME", ".cache") / "zintra",
                 XdgBase("XDG_CONFIG_HOME", ".config") / "zintra",
                 data / "zintra-sdk",
                 packaged,
                 XdgBase("XDG_PICTURES_DIR", "Pictures") / "Zintra"};
}

std::filesystem::path Folders::DefaultPackaged() {
  std::error_code error;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    // From build/debug/bin/app the three steps up reach build, hence build/data.
    auto beside = exe.parent_path().parent_path().parent_path() / "data";
    if (std::filesystem::is_directory(beside, error)) return beside;
  }
  return std::filesystem::absolute("build/data");
}

void Folders::Create() const {
  // The packaged and shared folders are not made here.
  for (const auto* folder : {&persistent, &cache, &config, &sdk}) {
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    if (error) throw FileError(*folder, "cannot make the folder: " + error.message());
  }
}

std::string Folders::ReadPackaged(std::string_view relative) const {
  auto file = packaged / relative;
  auto bytes = TryReadFile(file);
  if (!bytes) throw FileError(file, "missing packaged file (was the content baked?)");
  return std::move(*bytes);
}

}  // namespace eng
