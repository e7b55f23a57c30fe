/*
 * Keeps preferences in a sorted map with a dirty flag. MemoryPrefStore does all lookups and edits,
 * and raises the flag only when an entry really changes; FilePrefStore fills the map once on
 * construction and writes it back in Save when the flag is up. Nothing here takes a lock, so
 * callers must not use one store from several threads at once.
 */
#include "engine/io/pref_store.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/log.h"
#include "engine/io/file_io.h"

namespace eng {
namespace {

using Entry = std::variant<std::int32_t, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

class MemoryPrefStore : public PrefStore {
 public:
  std::optional<std::int32_t> GetInt(std::string_view key) const override {
    auto it = _entries.find(key);
    // An entry of the other kind reads as absent, so HasKey can be true while this returns
    // nothing.
    if (it == _entries.end() || !std::holds_alternative<std::int32_t>(it->second)) return std::nullopt;
    return std::get<std::int32_t>(it->second);
  }
  std::optional<std::string> GetString(std::string_view key) const override {
    auto it = _entries.find(key);
    if (it == _entries.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
  }
  bool HasKey(std::string_view key) const override { return _entries.find(key) != _entries.end(); }
  void SetInt(std::string_view key, std::int32_t value) override { Put(key, value); }
  void SetString(std::string_view key, std::string_view value) override { Put(key, std::string(value)); }
  void DeleteKey(std::string_view key) override {
    auto it = _entries.find(key);
    if (it == _entries.end()) return;
    _entries.erase(it);
    _dirty = true;
  }
  void DeleteAll() override {
    if (_entries.empty()) return;
    _entries.clear();
    _dirty = true;
  }
  void Save() override { _dirty = false; }

 protected:
  Entries _entries;
  bool _dirty = false;

 private:
  void Put(std::string_view key, Entry value) {
    auto it = _entries.find(key);
    // The comparison covers kind and value: 5 over 5 leaves the store unchanged, while "5" over 5
    // replaces the entry.
    if (it != _entries.end() && it->second == value) return;
    _entries.insert_or_assign(std::string(key), std::move(value));
    _dirty = true;
  }
};

// Every value must be a 32-bit integer or a text; anything else means the file is not ours or is damaged.
std::optional<Entries> Decode(const std::string& text) {
  // The false turns parse exceptions off; bad text comes back as a discarded value.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  Entries entries;
  for (auto& [key, value] : json.items()) {
    if (value.is_string()) {
      entries.emplace(key, value.get<std::string>());
    } else if (value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
               value.get<std::int64_t>() <= INT32_MAX) {
      entries.emplace(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
    } else {
      // One bad entry rejects the whole file: 1.5, true or 2147483648 (one above the largest
      // 32-bit integer) each end here.
      return std::nullopt;
    }
  }
  return entries;
}

class FilePrefStore : public MemoryPrefStore {
 public:
  explicit FilePrefStore(std::filesystem::path file) : _file(std::move(file)) { Load(); }
  ~FilePrefStore() override {
    try {
      // An exception leaving a destructor would end the program, so a failed last save is only
      // logged.
      Save();
    } catch (const std::exception& e) {
      LogError("preferences: {}", e.what());
    }
  }

  void Save() override {
    if (!_dirty) return;
    // Starts as an object so that an empty store is written as {}; a null would be refused by
    // Decode on the next start.
    nlohmann::json json = nlohmann::json::object();
    for (auto& [key, value] : _entries) std::visit([&, &key = key](auto& v) { json[key] = v; }, value);
    // Invalid UTF-8 in a text is replaced, never thrown, so one bad key cannot stop every later save.
    WriteFileAtomic(_file, json.dump(1, '\t', false, nlohmann::json::error_handler_t::replace));
    // Cleared only after the write succeeded; when it throws, the flag stays up and the next Save
    // tries again.
    _dirty = false;
  }

 private:
  void Load() {
    std::optional<std::string> text;
    try {
      text = TryReadFile(_file);
    } catch (const FileError& e) {
      LogWarning("preferences: {}; starting from the defaults", e.what());
      // The unreadable file stays where it is, and the flag stays down until an entry changes.
      return;
    }
    if (!text) return;
    if (auto entries = Decode(*text)) {
      _entries = std::move(*entries);
      return;
    }
    auto aside = _file;
    // Appended to the full name: prefs.json becomes prefs.json.corrupt, replacing one set aside
    // earlier.
    aside += ".corrupt";
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    LogWarning("preferences: {} is torn or corrupt; rebuilt from the defaults (the old file is kept as {})",
               _file.string(), aside.filename().string());
    _dirty = true;  // the next save writes a sound file in its place
  }

  std::filesystem::path _file;
};

}  // namespace

std::unique_ptr<PrefStore> OpenFilePrefStore(const std::filesystem::path& file) {
  return std::make_unique<FilePrefStore>(file);
}

std::unique_ptr<PrefStore> MakeMemoryPrefStore() {
  return std::make_unique<MemoryPrefStore>();
}

}  // namespace eng
