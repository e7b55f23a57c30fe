/*
 * Keeps small files in a folder of the save and writes them on a background thread; two mark
 * classes on top hold their bits in memory. Their Set and Unset touch only that memory and raise a
 * dirty flag, and TryCommit encodes the marks through PerCatData and queues them. The mutex guards
 * the queue and the stop flag, and one condition variable wakes both the worker and WaitIdle.
 */
#include "modules/game_services/user_local_storage.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/file_io.h"

namespace zintra {

namespace fs = std::filesystem;

// _worker is declared last, so the mutex, queue and flags exist before Run starts using them on
// the new thread.
UserLocalStorage::UserLocalStorage(const fs::path& persistent, SaveId saveId)
    : _root(persistent / std::to_string(saveId)), _temp(_root / "TEMP"), _worker([this] { Run(); }) {}

UserLocalStorage::~UserLocalStorage() {
  {
    std::lock_guard lock(_mutex);
    // Changed under the lock, or the worker could test its condition, miss the change and sleep
    // through the notify.
    _stop = true;
  }
  _changed.notify_all();
  _worker.join();
}

std::optional<std::string> UserLocalStorage::TryRead(const std::string& fileName) const {
  try {
    return eng::TryReadFile(_root / fileName);
  } catch (const std::exception& e) {
    eng::LogError("[UserLocalStorage] {}", e.what());
    return std::nullopt;
  }
}

void UserLocalStorage::Enqueue(const std::string& fileName, std::string bytes) {
  {
    std::lock_guard lock(_mutex);
    auto it = std::find_if(_queue.begin(), _queue.end(), [&](const auto& e) { return e.first == fileName; });
    if (it != _queue.end())
      it->second = std::move(bytes);
    else
      _queue.emplace_back(fileName, std::move(bytes));
    _saving = true;
  }
  _changed.notify_all();
}

void UserLocalStorage::WaitIdle() {
  std::unique_lock lock(_mutex);
  // An empty queue is not enough: the worker pops an entry before writing it, and _saving stays
  // true until that write has ended.
  _changed.wait(lock, [this] { return _queue.empty() && !_saving; });
}

void UserLocalStorage::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _changed.wait(lock, [this] { return _stop || !_queue.empty(); });
    if (_queue.empty()) return;  // stopping with nothing left to write
    auto [name, bytes] = std::move(_queue.front());
    _queue.pop_front();
    // File work runs unlocked, so Enqueue does not wait for the disk. A write of the same name
    // arriving now finds no entry to replace and is queued behind this one.
    lock.unlock();
    try {
      std::error_code ec;
      if (fs::exists(_temp, ec)) {
        eng::LogError("[UserLocalStorage] 임시파일이 이미 존재합니다.");
        fs::remove(_temp, ec);
      }
      // The target is replaced by the rename, never deleted first: a kill keeps old or new whole.
      eng::WriteFileDurable(_temp, bytes);
      fs::rename(_temp, _root / name);
      eng::SyncFolder(_root);
    } catch (const std::exception& e) {
      eng::LogError("[UserLocalStorage] {} could not be written: {}", name, e.what());
    }
    lock.lock();
    if (_queue.empty()) _saving = false;
    _changed.notify_all();
  }
}

std::string PerCatData::Write(const std::array<std::uint32_t, 26>& values, int valueSize) {
  std::string out;
  for (std::size_t cat = 0; cat < values.size(); ++cat) {
    if (!values[cat]) continue;
    out.push_back(char(cat));
    // Low byte first: with valueSize 4, cat 3 holding 0x0102 becomes the bytes 03 02 01 00 00.
    for (int b = 0; b < valueSize; ++b) out.push_back(char((values[cat] >> (8 * b)) & 255));
  }
  return out;
}

std::array<std::uint32_t, 26> PerCatData::Read(std::string_view bytes, int valueSize) {
  std::array<std::uint32_t, 26> values{};
  const std::size_t record = std::size_t(1 + valueSize);
  // A tail shorter than a record is ignored. With valueSize 4 a record is 5 bytes, so 12 bytes
  // give two records and leave 2 unread.
  for (std::size_t at = 0; at + record <= bytes.size(); at += record) {
    const auto cat = std::uint8_t(bytes[at]);
    if (cat >= 26) {
      eng::LogError("[PerCatDataReader] 알려지지 않은 CatType 입니다: {}", int(cat));
      // The loop still steps over the whole record, so an unknown cat costs only its own entry.
      continue;
    }
    std::uint32_t v = 0;
    for (int b = 0; b < valueSize; ++b)
      v |= std::uint32_t(std::uint8_t(bytes[at + 1 + std::size_t(b)])) << (8 * b);
    values[cat] = v;
  }
  return values;
}

CatNewMarks::CatNewMarks(std::shared_ptr<UserLocalStorage> storage) : _storage(std::move(storage)) {
  if (const auto bytes = _storage->TryRead("CatNewMark")) {
    const auto values = PerCatData::Read(*bytes, 1);
    for (std::size_t i = 0; i < 26; ++i) {
      _data[i] = std::uint8_t(values[i]);
      // _news holds a cat exactly while its byte is nonzero. Set, Unset and Clear keep this true,
      // which lets Any answer from the mask alone.
      if (_data[i]) _news.Set(CatType(i));
    }
  }
}

void CatNewMarks::Set(CatType cat, std::uint8_t bits) {
  _data[std::size_t(cat)] |= bits;
  if (_data[std::size_t(cat)]) _news.Set(cat);
  _dirty = true;
}

void CatNewMarks::Unset(CatType cat, std::uint8_t bits) {
  _data[std::size_t(cat)] &= std::uint8_t(~bits);
  // Other bits may remain: unsetting 1 from 3 leaves 2, and the cat stays in _news.
  if (!_data[std::size_t(cat)]) _news.Unset(cat);
  _dirty = true;
}

void CatNewMarks::Clear() {
  _data.fill(0);
  _news = {};
  _dirty = true;
}

void CatNewMarks::TryCommit() {
  if (!_dirty) return;
  std::array<std::uint32_t, 26> values{};
  std::copy(_data.begin(), _data.end(), values.begin());
  // The queued bytes are a snapshot; marks changed afterwards need another TryCommit.
  _storage->Enqueue("CatNewMark", PerCatData::Write(values, 1));
  _dirty = false;
}

InteriorNewMarks::InteriorNewMarks(std::shared_ptr<UserLocalStorage> storage) : _storage(std::move(storage)) {
  if (const auto bytes = _storage->TryRead("InteriorNewMark")) _data = PerCatData::Read(*bytes, 4);
}

void InteriorNewMarks::Set(InteriorKey key) {
  // Each interior is one bit in the 32-bit word of its cat, so the index must be below 32. Index 5
  // sets 0x20.
  _data[std::size_t(key.Cat())] |= 1u << key.Index();
  _dirty = true;
}

void InteriorNewMarks::Unset(InteriorKey key) {
  _data[std::size_t(key.Cat())] &= ~(1u << key.Index());
  _dirty = true;
}

void InteriorNewMarks::TryCommit() {
  if (!_dirty) return;
  _storage->Enqueue("InteriorNewMark", PerCatData::Write(_data, 4));
  _dirty = false;
}

}  // namespace zintra
