// The save document on disk: written through a temporary file and a ".b" backup, read back with
// recovery from a leftover backup or from the archive, and archived instead of ever being deleted.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/game_models/user_data.h"

namespace zintra {

enum class ArchiveMode { Move = 0, Copy = 1 };

class SaveFiles {
 public:
  // `persistent` holds UserData.bin and UserDataArchive/; temporary files go below `cache`.
  SaveFiles(std::filesystem::path persistent, std::filesystem::path cache,
            const IAchievementStages* stages = nullptr);
  const std::filesystem::path& SavePath() const { return _savePath; }
  std::filesystem::path BackupPath() const;
  const std::filesystem::path& ArchiveDir() const { return _archiveDir; }

  // Stamps the state, writes it and returns the bytes written; FileError when the disk refuses.
  std::string Save(UserData& data);
  // The state on disk, recovered where it can be; none when a new player must start.
  std::shared_ptr<UserData> TryLoad();

  std::optional<std::filesystem::path> Archive(const std::filesystem::path& file, ArchiveMode mode,
                                               bool faulted);
  std::filesystem::path ArchiveBytes(std::string_view bytes, bool faulted);
  static bool IsFaulted(const std::filesystem::path& file);
  std::vector<std::filesystem::path> GetArchiveFileList() const;
  // Archives newest first: by the date, time and index in their names.
  std::vector<std::filesystem::path> ArchivesNewestFirst(bool includeFaulted) const;
  bool TryRestoreWithLatestArchive();
  static bool TryParseArchivedDateTime(const std::filesystem::path& file, std::int64_t& unixSeconds);

  std::filesystem::path NewTempPath();

 private:
  std::shared_ptr<UserData> TryRead(const std::filesystem::path& file) const;
  std::filesystem::path _savePath, _archiveDir, _tempRoot;
  const IAchievementStages* _stages;
  bool _tempReady = false;
  int _archiveIndex = -1;
};

}  // namespace zintra
