// Per-save side files beside the save: a folder named by the save id holding the new-badge marks
// of cats and interiors. Writes queue up and run one at a time on a worker thread, each through
// the folder's "TEMP" file: written, flushed and closed, then renamed over the target.
#pragma once
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "modules/game_base/cat_type.h"
#include "modules/game_base/game_values.h"
#include "modules/game_base/interior_key.h"

namespace zintra {

class UserLocalStorage {
 public:
  UserLocalStorage(const std::filesystem::path& persistent, SaveId saveId);
  ~UserLocalStorage();  // waits for the writes already queued
  const std::filesystem::path& GetRootPath() const { return _root; }
  std::optional<std::string> TryRead(const std::string& fileName) const;
  // A later write of a file not yet started replaces the earlier one in its place in the queue.
  void Enqueue(const std::string& fileName, std::string bytes);
  bool IsSaving() const { return _saving; }
  void WaitIdle();

 private:
  void Run();
  std::filesystem::path _root, _temp;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<std::pair<std::string, std::string>> _queue;
  std::atomic<bool> _saving = false;
  bool _stop = false;
  std::thread _worker;
};

// Records of one byte (cat) and a 1- or 4-byte little-endian value, ascending cats, zeros left out.
struct PerCatData {
  static std::string Write(const std::array<std::uint32_t, 26>& values, int valueSize);
  static std::array<std::uint32_t, 26> Read(std::string_view bytes, int valueSize);
};

class CatNewMarks {
 public:
  explicit CatNewMarks(std::shared_ptr<UserLocalStorage> storage);
  std::uint8_t operator[](CatType cat) const { return _data[std::size_t(cat)]; }
  bool Any() const { return _news.Any(); }
  bool Check(CatType cat, std::uint8_t mask) const { return (_data[std::size_t(cat)] & mask) != 0; }
  void Set(CatType cat, std::uint8_t bits);
  void Unset(CatType cat, std::uint8_t bits);
  void Clear();
  void TryCommit();

 private:
  std::shared_ptr<UserLocalStorage> _storage;
  std::array<std::uint8_t, 26> _data{};
  CatMask _news;
  bool _dirty = false;
};

class InteriorNewMarks {
 public:
  explicit InteriorNewMarks(std::shared_ptr<UserLocalStorage> storage);
  bool operator[](InteriorKey key) const { return (_data[std::size_t(key.Cat())] >> key.Index()) & 1u; }
  void Set(InteriorKey key);
  void Unset(InteriorKey key);
  void TryCommit();

 private:
  std::shared_ptr<UserLocalStorage> _storage;
  std::array<std::uint32_t, 26> _data{};
  bool _dirty = false;
};

}  // namespace zintra
