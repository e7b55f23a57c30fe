// Where the player's files live. Under --home DIR everything is below DIR; otherwise the XDG folders.
// The packaged folder holds what the build baked (read only).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

struct Folders {
  std::filesystem::path persistent;  // the save and its side files
  std::filesystem::path cache;       // board snapshots, downloads; may be deleted
  std::filesystem::path config;      // preferences and settings.json
  std::filesystem::path sdk;         // the publisher stand-in's own storage, apart from the save
  std::filesystem::path packaged;    // the baked data
  std::filesystem::path shared;      // pictures the player shares (a desktop has no share sheet)

  // DIR/data, DIR/cache, DIR/config, DIR/sdk; shared pictures in DIR/data/Shared.
  static Folders ForHome(const std::filesystem::path& home, const std::filesystem::path& packaged);
  // $XDG_DATA_HOME/zintra, $XDG_CACHE_HOME/zintra, $XDG_CONFIG_HOME/zintra and $XDG_DATA_HOME/zintra-sdk,
  // with the XDG defaults below $HOME when a variable is unset; shared pictures in ~/Pictures/Zintra.
  static Folders FromXdg(const std::filesystem::path& packaged);
  // build/data beside the program (bin/ sits in build/<preset>/), else build/data below the current folder.
  static std::filesystem::path DefaultPackaged();

  // Makes the writable folders; FileError when one cannot be made.
  void Create() const;
  std::filesystem::path SettingsFile() const { return config / "settings.json"; }
  std::filesystem::path PreferencesFile() const { return config / "preferences.json"; }
  std::filesystem::path NotificationsFile() const { return persistent / "notifications.json"; }
  // A packaged file by its path below the packaged folder; FileError naming it when it is missing.
  std::string ReadPackaged(std::string_view relative) const;
};

}  // namespace eng
