// The language pack: per set one key file shared by all languages and one text file a language,
// below a root that is the packaged pack or a downloaded folder. A text database reads each set
// once, on its first text. A downloaded file that is missing, truncated or corrupt is logged with its
// name and the packaged pack's file is read instead.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/pref_store.h"
#include "lib/core/game_language.h"
#include "modules/localization/text_key.h"
#include "modules/localization/text_set.h"

namespace zintra::loc {

// A file of the pack that cannot be used; what() names it.
struct PackError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class LangPackReader {
 public:
  LangPackReader(std::filesystem::path root, GameLanguage language);

  const std::filesystem::path& Root() const { return _root; }
  std::filesystem::path KeyPath(std::string_view set) const;
  std::filesystem::path TextPath(std::string_view name) const;
  // Both throw PackError naming the file when it is missing, unreadable or malformed.
  KeyArray ReadKeyArray(std::string_view set) const;
  TextArray ReadTextArray(std::string_view name) const;
  // Keys and texts of one set; a text file with fewer records than keys is refused.
  TextSet ReadTextSet(std::string_view set) const;
  // The cut-scene's command lines: split on line feeds, empty lines dropped.
  std::vector<std::string> ReadScenarioCommands(std::string_view scenario) const;

 private:
  std::filesystem::path _root;
  std::string _language;
};

class TextDB {
 public:
  // `fallback` is the packaged pack when `reader` is a downloaded one.
  TextDB(LangPackReader reader, std::optional<LangPackReader> fallback = std::nullopt);

  const LangPackReader& Reader() const { return _reader; }
  const TextSet& Get(TextSetType set);
  std::string Get(TextSetType set, std::uint32_t subKey) { return Get(set)[subKey]; }
  std::string Get(TextKey key) { return Get(key.set)[key.subKey]; }

 private:
  LangPackReader _reader;
  std::optional<LangPackReader> _fallback;
  std::map<TextSetType, TextSet> _sets;
};

// Where the downloaded pack of this app version is: a preference holding its root folder.
class LangPackLocator {
 public:
  LangPackLocator(eng::PrefStore& prefs, std::string appVersion)
      : _prefs(prefs), _key("LangPackRoot_" + std::move(appVersion)) {}
  // The registered root when its folder still exists; a root whose folder is gone is forgotten.
  std::optional<std::filesystem::path> TryResolveDownloadedRoot();
  void SetRoot(const std::filesystem::path& root);
  // Forgets the root and deletes its folder.
  void DeleteRoot();
  const std::string& PrefKey() const { return _key; }

 private:
  eng::PrefStore& _prefs;
  std::string _key;
};

}  // namespace zintra::loc
