/*
 * Reads, writes and moves whole files through POSIX calls, reporting failures as FileError with
 * the path and the system's reason. The writers share MakeParent and WriteAll and differ in what a
 * crash can leave behind: the atomic one replaces the file by a rename, the durable one flushes it
 * in place, and the plain and appending ones do not flush. MoveFile builds on the durable writer
 * when a rename cannot cross file systems.
 */
#include "engine/io/file_io.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace eng {

FileError::FileError(const std::filesystem::path& file, std::string_view what)
    : std::runtime_error(fmt::format("{}: {}", file.string(), what)), file(file) {}

namespace {

// Reads errno, so it must run before another call can change it.
std::string ErrnoText() {
  return std::strerror(errno);
}

class Fd {
 public:
  explicit Fd(int fd) : _fd(fd) {}
  ~Fd() {
    if (_fd >= 0) ::close(_fd);
  }
  int Get() const { return _fd; }
  // Gives up ownership: the destructor sees -1 and leaves the descriptor alone.
  int Release() { return std::exchange(_fd, -1); }

 private:
  int _fd;
};

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError(file, "cannot write: " + ErrnoText());
    // write may take only part: if 4 of 10 bytes went out, the loop goes on with the other 6.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void MakeParent(const std::filesystem::path& file) {
  auto parent = file.parent_path();
  // A bare file name has no parent and belongs to the current folder.
  if (parent.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(parent, error);
  if (error) throw FileError(parent, "cannot make the folder: " + error.message());
}

}  // namespace

std::optional<std::string> TryReadFile(const std::filesystem::path& file) {
  Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    // Only a missing file is an empty result; other failures, such as denied access, throw. An
    // empty file gives an empty string.
    if (errno == ENOENT) return std::nullopt;
    throw FileError(file, "cannot open: " + ErrnoText());
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError(file, "cannot read: " + ErrnoText());
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
  auto bytes = TryReadFile(file);
  if (!bytes) throw FileError(file, "missing");
  return std::move(*bytes);
}

std::filesystem::path TempPathFor(const std::filesystem::path& file) {
  auto temp = file;
  // Added to the full name, so "a.txt" gives "a.txt.tmp" in the same folder, as rename cannot
  // cross file systems.
  temp += ".tmp";
  return temp;
}

void WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes) {
  MakeParent(file);
  auto temp = TempPathFor(file);
  {
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) throw FileError(temp, "cannot create: " + ErrnoText());
    WriteAll(fd.Get(), bytes, temp);
    // Must come before the rename, or a crash could leave the new name on contents that never
    // reached the disk. Until the rename, the old file stays whole.
    if (::fsync(fd.Get()) != 0) throw FileError(temp, "cannot flush to disk: " + ErrnoText());
    // Closed by hand because the destructor cannot report an error; Release comes first so that it
    // is not closed twice.
    if (::close(fd.Release()) != 0) throw FileError(temp, "cannot close: " + ErrnoText());
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) throw FileError(file, "cannot replace: " + ErrnoText());
  // The rename itself is only durable once the folder's entry is on disk.
  auto parent = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  Fd dir(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
}

void WriteFilePlain(const std::filesystem::path& file, std::string_view bytes) {
  MakeParent(file);
  Fd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.Get() < 0) throw FileError(file, "cannot create: " + ErrnoText());
  WriteAll(fd.Get(), bytes, file);
}

void AppendFile(const std::filesystem::path& file, std::string_view bytes) {
  MakeParent(file);
  Fd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  if (fd.Get() < 0) throw FileError(file, "cannot open for appending: " + ErrnoText());
  WriteAll(fd.Get(), bytes, file);
}

void WriteFileDurable(const std::filesystem::path& file, std::string_view bytes) {
  MakeParent(file);
  // Truncates in place, so a crash midway loses the old contents. The folder entry is not flushed
  // here; MoveFile calls SyncFolder for that.
  Fd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.Get() < 0) throw FileError(file, "cannot create: " + ErrnoText());
  WriteAll(fd.Get(), bytes, file);
  if (::fsync(fd.Get()) != 0) throw FileError(file, "cannot flush to disk: " + ErrnoText());
  if (::close(fd.Release()) != 0) throw FileError(file, "cannot close: " + ErrnoText());
}

void SyncFolder(const std::filesystem::path& folder) {
  // An empty path, as parent_path() gives for a bare name, means the current folder. Failures are
  // ignored here.
  Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
}

void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  // rename would silently replace an existing file, so the target is checked first.
  if (std::filesystem::exists(to, ec)) throw FileError(to, "is in the way of a move");
  if (::rename(from.c_str(), to.c_str()) == 0) {
    SyncFolder(to.parent_path());
    return;
  }
  // EXDEV means the two paths are on different file systems, where only a copy works.
  if (errno != EXDEV) throw FileError(from, "cannot move to " + to.string() + ": " + ErrnoText());
  WriteFileDurable(to, ReadFile(from));
  SyncFolder(to.parent_path());
  // The source goes last, once the copy is flushed, so an interrupted move can leave both files
  // but not neither.
  if (::unlink(from.c_str()) != 0) throw FileError(from, "cannot remove after copying: " + ErrnoText());
}

}  // namespace eng
