/*
 * Keeps one current save and a folder of dated archives. Save swaps a finished temporary file into
 * place, with the previous save parked as the backup for the moment between the two renames.
 * TryLoad relies on that order: a backup found on disk means the swap did not finish, so it takes
 * precedence over the save beside it. Archive names carry UTC time and a running index, which
 * ParseName reads back for sorting and restoring.
 */
#include "modules/game_services/save_files.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <tuple>

#include "engine/core/log.h"
#include "engine/device/random.h"
#include "engine/io/file_io.h"

namespace zintra {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kFaultedTag = "_Faulted";

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// (date yyMMdd, time HHmmss, index) of an archive's name, when it is one.
bool ParseName(const fs::path& file, std::tuple<long, long, long>& key, bool& faulted) {
  const std::string stem = file.stem().string();
  if (file.extension() != ".bin" || stem.rfind("UserData_", 0) != 0) return false;
  faulted = stem.size() >= kFaultedTag.size() && stem.ends_with(kFaultedTag);
  long parts[3] = {};
  // 9 is the length of "UserData_". From "UserData_240131_093005_42_Faulted" the loop reads
  // 240131, 93005 and 42, and ignores what follows the third part.
  std::size_t at = 9;
  for (long& part : parts) {
    const std::size_t end = std::min(stem.find('_', at), stem.size());
    if (end == at) return false;
    try {
      std::size_t used = 0;
      part = std::stol(stem.substr(at, end - at), &used);
      // stol stops at the first character that is not a digit, so "12ab" uses 2 of 4 characters
      // and is refused.
      if (used != end - at) return false;
    } catch (const std::exception&) {
      // Also reached when parts are missing: after the end of the name, at lies beyond the string
      // and substr throws out_of_range.
      return false;
    }
    at = end + 1;
  }
  key = {parts[0], parts[1], parts[2]};
  return true;
}
}  // namespace

// Only builds paths and touches no disk. The stages pointer is not owned and must outlive this
// object, as each read passes it on.
SaveFiles::SaveFiles(fs::path persistent, fs::path cache, const IAchievementStages* stages)
    : _savePath(persistent / "UserData.bin"),
      _archiveDir(persistent / "UserDataArchive"),
      _tempRoot(cache / "Zintra_Temp"),
      _stages(stages) {}

fs::path SaveFiles::BackupPath() const {
  fs::path backup = _savePath;
  backup += ".b";
  return backup;
}

fs::path SaveFiles::NewTempPath() {
  // The folder is emptied once per SaveFiles object, at the first request, so later calls leave
  // files still in use alone.
  if (!_tempReady) {
    // Temporary files never outlive a run.
    std::error_code ec;
    fs::remove_all(_tempRoot, ec);
    _tempReady = true;
  }
  fs::create_directories(_tempRoot);
  auto name = [] {
    std::string n(8, 'A');
    for (char& c : n) {
      const int v = eng::GlobalRandom().Range(0, 35);
      // Values 0 to 25 give letters and the rest digits: 28 becomes '2'.
      c = char(v < 26 ? 'A' + v : '0' + (v - 26));
    }
    return n;
  };
  fs::path path = _tempRoot / name();
  if (!Exists(path)) return path;
  eng::LogError("[TempPath] 주어진 경로에 임시 파일이 이미 존재합니다. 다시 시도합니다.");
  // One retry only; if the second name is taken as well, that file is deleted. The path returned
  // is free, but no file has been created there.
  path = _tempRoot / name();
  if (Exists(path)) {
    eng::LogError("[TempPath] 주어진 경로에 임시 파일이 여전히 존재합니다. 삭제 후 진행합니다.");
    fs::remove(path);
  }
  return path;
}

std::string SaveFiles::Save(UserData& data) {
  // Stamped before Flat, so that the written bytes carry the new time.
  data.SaveTimestamp = Chrono::Now();
  std::string bytes = data.Flat();
  const fs::path backup = BackupPath();
  if (Exists(backup)) {
    // A backup left by an interrupted write is older than the state being saved: keep it in the
    // archive and swap as usual, so that it cannot win over this save at the next load.
    eng::LogError("[UserDataIO] 이미 .bak 파일이 존재합니다. 백업파일을 아카이브한 후 저장합니다: {}",
                  backup.string());
    Archive(backup, ArchiveMode::Move, false);
  }
  const fs::path temp = NewTempPath();
  // The complete state is on disk before the current save is touched; a failure here leaves that
  // save as it was.
  eng::WriteFileDurable(temp, bytes);
  fs::create_directories(_savePath.parent_path());
  // The first save has nothing to back up, so a single move is enough.
  if (!Exists(_savePath)) {
    eng::MoveFile(temp, _savePath);
    return bytes;
  }
  // Both renames land in the save's folder; the second one's flush makes the pair durable.
  fs::rename(_savePath, backup);
  // Between the rename above and this move only the backup exists; after an interruption there,
  // TryLoad puts it back.
  eng::MoveFile(temp, _savePath);
  std::error_code ec;
  // The backup has to go once the new save is in place, because TryLoad would prefer it to the
  // newer file.
  if (!fs::remove(backup, ec))
    eng::LogError("[FileUtils] 백업파일이 더이상 존재하지 않습니다: {}", backup.string());
  eng::SyncFolder(_savePath.parent_path());
  return bytes;
}

// Turns any standard exception, from the disk or from parsing, into a logged null, so that TryLoad
// can go on to its next candidate.
std::shared_ptr<UserData> SaveFiles::TryRead(const fs::path& file) const {
  try {
    const std::string bytes = eng::ReadFile(file);
    return UserData::Create(bytes, _stages);
  } catch (const std::exception& e) {
    eng::LogError("[UserDataIO] 데이터를 읽는데 실패했습니다: {} ({})", file.string(), e.what());
    return nullptr;
  }
}

std::shared_ptr<UserData> SaveFiles::TryLoad() {
  const fs::path backup = BackupPath();
  if (Exists(backup)) {
    eng::LogError(
        "[UserDataIO] 백업파일이 존재합니다. 원본파일을 아카이브 경로로 이동한 후 백업파일을 복원합니다.");
    if (Exists(_savePath)) {
      // Moved, not deleted, and without the faulted tag, so it remains a candidate for the archive
      // search below.
      const auto kept = Archive(_savePath, ArchiveMode::Move, false);
      if (kept) eng::LogWarning("[UserDataIO] the save beside the backup is kept as {}", kept->string());
    }
    eng::MoveFile(backup, _savePath);
  }
  if (Exists(_savePath)) {
    if (auto data = TryRead(_savePath)) return data;
    // The tag keeps this unreadable file out of the archive search that follows, and the move
    // frees the save path for the copy.
    const auto faulted = Archive(_savePath, ArchiveMode::Move, true);
    eng::LogError("[UserDataIO] 데이터를 읽는데 실패했습니다. 주어진 데이터를 아카이브합니다: {} -> {}",
                  _savePath.string(), faulted ? faulted->string() : std::string("(nothing)"));
  }
  // No readable save: the newest archive that reads takes its place, before any new game starts.
  for (const auto& archive : ArchivesNewestFirst(false)) {
    auto data = TryRead(archive);
    if (!data) continue;
    std::error_code ec;
    // Copied, so the archive itself stays. A failed copy is only logged, and the player still gets
    // the state already read.
    fs::copy_file(archive, _savePath, ec);
    if (ec) eng::LogError("[UserDataArchive] cannot restore {}: {}", archive.string(), ec.message());
    eng::LogWarning("[UserDataArchive] the save is restored from {}", archive.string());
    return data;
  }
  return nullptr;
}

std::optional<fs::path> SaveFiles::Archive(const fs::path& file, ArchiveMode mode, bool faulted) {
  if (!Exists(file)) {
    eng::LogError("[UserDataArchive] 주어진 파일이 존재하지 않습니다. 아카이브 요청을 무시합니다.");
    return std::nullopt;
  }
  fs::create_directories(_archiveDir);
  // The index starts at a random number and rises with each archive, so two archives made within
  // one second get different names and still sort in the order they were made.
  if (_archiveIndex < 0) _archiveIndex = eng::GlobalRandom().Range(0, 9999999);
  const std::time_t now = std::time_t(
      Chrono::UtcNowUnixSeconds());  // the device clock, which the driver's platform makes virtual
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%y%m%d_%H%M%S", &utc);
  // For example UserData_240131_093005_42.bin, or UserData_240131_093005_42_Faulted.bin; ParseName
  // depends on this layout.
  const fs::path target =
      _archiveDir / ("UserData_" + std::string(stamp) + "_" + std::to_string(_archiveIndex++) +
                     (faulted ? std::string(kFaultedTag) : "") + ".bin");
  if (Exists(target)) {
    eng::LogError("[UserDataArchive] 이미 주어진 경로에 아카이브된 파일이 존재합니다. 삭제 후 교체합니다: {}",
                  target.string());
    fs::remove(target);
  }
  // A copy leaves the source in place and flushes the folder for the new entry.
  if (mode == ArchiveMode::Copy) {
    eng::WriteFileDurable(target, eng::ReadFile(file));
    eng::SyncFolder(_archiveDir);
  } else {
    eng::MoveFile(file, target);
  }
  return target;
}

fs::path SaveFiles::ArchiveBytes(std::string_view bytes, bool faulted) {
  const fs::path temp = NewTempPath();
  eng::WriteFileDurable(temp, bytes);
  // The temporary file is moved away, so nothing stays behind in the cache. An empty path means
  // that nothing was archived.
  return Archive(temp, ArchiveMode::Move, faulted).value_or(fs::path());
}

bool SaveFiles::IsFaulted(const fs::path& file) {
  return file.string().ends_with("_Faulted.bin");
}

std::vector<fs::path> SaveFiles::GetArchiveFileList() const {
  std::vector<fs::path> files;
  std::error_code ec;
  // Before the first archive there is no folder, which gives an empty list. Otherwise the list
  // holds every .bin entry, faulted ones included, in no set order.
  if (!fs::is_directory(_archiveDir, ec)) return files;
  for (const auto& entry : fs::directory_iterator(_archiveDir, ec))
    if (entry.path().extension() == ".bin") files.push_back(entry.path());
  return files;
}

std::vector<fs::path> SaveFiles::ArchivesNewestFirst(bool includeFaulted) const {
  // Equal names keep their listing order: the first one listed stays first.
  std::vector<std::pair<std::tuple<long, long, long, long>, fs::path>> found;
  long listed = 0;
  for (const auto& file : GetArchiveFileList()) {
    std::tuple<long, long, long> key;
    bool faulted = false;
    // The negated position makes each key unique: under the descending sort, 0 comes before -1, so
    // the file listed first wins a tie.
    if (ParseName(file, key, faulted) && (includeFaulted || !faulted))
      found.emplace_back(std::tuple(std::get<0>(key), std::get<1>(key), std::get<2>(key), -listed), file);
    ++listed;
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<fs::path> out;
  for (auto& [key, file] : found) out.push_back(std::move(file));
  return out;
}

bool SaveFiles::TryRestoreWithLatestArchive() {
  // An existing save is never overwritten here.
  if (Exists(_savePath)) {
    eng::LogError("[UserDataArchive] 복원을 원하는 경로에 이미 파일이 존재합니다: {}", _savePath.string());
    return false;
  }
  const auto archives = ArchivesNewestFirst(false);
  if (archives.empty()) return false;
  // Takes the newest archive without trying to read it, unlike TryLoad, and throws if the copy
  // fails.
  fs::copy_file(archives.front(), _savePath);
  return true;
}

bool SaveFiles::TryParseArchivedDateTime(const fs::path& file, std::int64_t& unixSeconds) {
  std::tuple<long, long, long> key;
  bool faulted = false;
  unixSeconds = 0;
  if (!ParseName(file, key, faulted)) return false;
  const auto [date, time, index] = key;
  std::tm t{};
  // 240131 gives year 124 (counted from 1900), month 0 and day 31; time 93005 gives 9:30:05.
  t.tm_year = int(2000 + date / 10000 - 1900);
  t.tm_mon = int((date / 100) % 100 - 1);
  t.tm_mday = int(date % 100);
  t.tm_hour = int(time / 10000);
  t.tm_min = int((time / 100) % 100);
  t.tm_sec = int(time % 100);
  // timegm would roll a value such as month 13 over into the next year instead of refusing it, so
  // the ranges are checked first.
  if (t.tm_mon < 0 || t.tm_mon > 11 || t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 || t.tm_min > 59 ||
      t.tm_sec > 59)
    return false;
  // The name holds UTC, hence timegm and not mktime, which would apply the local zone.
  unixSeconds = timegm(&t);
  return true;
}

}  // namespace zintra
