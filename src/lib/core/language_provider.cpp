/*
 * Resolves the language on the first Get and keeps it in memory, so later calls do not touch the
 * store.
 */
#include "lib/core/language_provider.h"

#include "lib/core/logger.h"

namespace zintra {
namespace {
constexpr Logger kLog("LanguageProvider");
}

GameLanguage LanguageProvider::Get() {
  if (_language != GameLanguage::Invalid) return _language;
  if (auto stored = _store.GetInt(kPrefKey)) {
    auto byte = static_cast<std::uint8_t>(*stored & 0xFF);
    // The range check also refuses 255, the value of Invalid. Deleting the key keeps the next
    // start from meeting the same bad value, and this run falls through to the device's language.
    if (byte >= GameLanguageUtils::kLanguageCount) {
      kLog.Error("설정된 언어는 지원되지 않습니다: {}", byte);
      _store.DeleteKey(kPrefKey);
    } else {
      _language = static_cast<GameLanguage>(byte);
    }
  }
  if (_language == GameLanguage::Invalid) _language = ResolveGameLanguage(_deviceTag);
  return _language;
}

void LanguageProvider::Set(GameLanguage language) {
  if (language == _language) return;
  _language = language;
  _store.SetInt(kPrefKey, static_cast<std::int32_t>(language));
}

}  // namespace zintra
