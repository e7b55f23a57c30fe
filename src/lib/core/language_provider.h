// The player's language for the whole run: the stored choice, or the device's language while the
// player has never chosen (that one is not stored, so each start follows the device anew).
#pragma once
#include <string>

#include "engine/io/pref_store.h"
#include "lib/core/game_language.h"

namespace zintra {

class LanguageProvider {
 public:
  static constexpr std::string_view kPrefKey = "LanguageProvider_Language_1.23.0";

  LanguageProvider(eng::PrefStore& store, std::string deviceTag)
      : _store(store), _deviceTag(std::move(deviceTag)) {}

  GameLanguage Get();
  // Stores a new choice; the same language again writes nothing.
  void Set(GameLanguage language);
  // A language for this run alone (a command line's), stored nowhere.
  void UseForThisRun(GameLanguage language) { _language = language; }

 private:
  eng::PrefStore& _store;
  std::string _deviceTag;
  GameLanguage _language = GameLanguage::Invalid;
};

}  // namespace zintra
