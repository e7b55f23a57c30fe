// Whole-file reads and writes. A write goes to a temporary file that is flushed to disk and then
// renamed over the target, so a crash leaves either the old file or the new one, never half of one.
#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace eng {

// Names the file and what went wrong with it.
struct FileError : std::runtime_error {
  FileError(const std::filesystem::path& file, std::string_view what);
  std::filesystem::path file;
};

std::string ReadFile(const std::filesystem::path& file);
// Empty when the file does not exist; FileError when it exists and cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& file);

// The temporary file is the target's name with ".tmp" appended; one left by an earlier crash is
// simply overwritten. Makes the target's folder when it is missing.
void WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes);
// The plain write, for files that may be lost (and the benchmark's baseline).
void WriteFilePlain(const std::filesystem::path& file, std::string_view bytes);
// Adds to the end of a log-like file, making it (and its folder) when missing.
void AppendFile(const std::filesystem::path& file, std::string_view bytes);
std::filesystem::path TempPathFor(const std::filesystem::path& file);
// Writes, flushes to disk and closes the file itself, in place (for a file that is renamed later).
void WriteFileDurable(const std::filesystem::path& file, std::string_view bytes);
// Makes the folder's entries (renames, new files) durable.
void SyncFolder(const std::filesystem::path& folder);
// A rename that also crosses file systems (then a durable copy and a removal). Replaces nothing:
// FileError when the target exists.
void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace eng
