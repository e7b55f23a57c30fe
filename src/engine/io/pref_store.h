// The key-value preference store: integer and text entries by key, surviving restarts. Reads and
// writes touch memory only; Save writes the whole store atomically, and only when it changed.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class PrefStore {
 public:
  virtual ~PrefStore() = default;
  // Empty when there is no entry of that kind under the key.
  virtual std::optional<std::int32_t> GetInt(std::string_view key) const = 0;
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  // A key holds one entry: setting an integer replaces a text under the same key, and back.
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Persists pending changes now. The store also saves when it is destroyed.
  virtual void Save() = 0;
};

// Kept in one JSON file. A torn or corrupt file is set aside (".corrupt") with a warning and the store
// starts from its defaults, empty; nothing else in the player's folders is touched.
std::unique_ptr<PrefStore> OpenFilePrefStore(const std::filesystem::path& file);
// Keeps nothing across runs: the stand-in for tests.
std::unique_ptr<PrefStore> MakeMemoryPrefStore();

}  // namespace eng
