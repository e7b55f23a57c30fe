// The game's words for one run: the current language's pack, the variables' providers, the
// resolution of forms into strings, and the language switch that every visible text follows.
#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/signal.h"
#include "engine/io/pref_store.h"
#include "lib/core/language_provider.h"
#include "modules/localization/font_theme.h"
#include "modules/localization/lang_pack.h"
#include "modules/localization/text_form.h"
#include "modules/localization/text_provider.h"

namespace zintra::loc {

struct LocalizationSetup {
  std::filesystem::path packagedRoot;  // the packaged pack: .../Resources/LangPack
  std::filesystem::path themes;        // the font themes as loose files: .../aa/fonts
  eng::PrefStore* prefs = nullptr;
  LanguageProvider* languages = nullptr;
  std::string appVersion = "1.23.0";
  std::shared_ptr<eng::PackagedSource> themeSource = nullptr;  // or by address, as the game finds them
};

class Localization {
 public:
  explicit Localization(LocalizationSetup setup);
  ~Localization();

  // The one of this run, for texts made from templates; null when none was installed.
  static Localization* Current();
  [[nodiscard]] eng::Scope MakeCurrent();

  GameLanguage Language() { return Pack().language; }
  TextDB& DB() { return Pack().db; }
  std::string Get(TextKey key) { return DB().Get(key); }
  std::string Resolve(const TextForm& form);
  FormatArg ResolveVar(std::uint32_t usage, const TextVar& value);
  std::string FormatTimeSpan(std::int32_t seconds, bool dropHourAfterDay);
  std::string FormatShortDate(std::int32_t daysSince2020);

  // True when the language differs from the current pack's and was switched to.
  bool ChangeLanguage(GameLanguage language);
  // Stores the choice, opens that language's pack, drops the providers, switches the font theme
  // and tells every text.
  void ForceSetLanguage(GameLanguage language);
  eng::Signal<>& LanguageChanged() { return _changed; }
  // Forgets the current pack, so the next text reads it again (from a newly downloaded root).
  void ClearCache();
  void SetProviderFactory(TextProviderFactory factory);
  LangPackLocator& Locator() { return _locator; }
  const FontTheme& Theme();

 private:
  struct PackState {
    GameLanguage language;
    TextDB db;
  };
  PackState& Pack();
  ITextProvider* Provider(std::uint32_t usage);

  LocalizationSetup _setup;
  LangPackLocator _locator;
  std::optional<PackState> _pack;
  TextProviderFactory _factory;
  std::map<std::uint32_t, std::unique_ptr<ITextProvider>> _providers;
  GameLanguage _unitLanguage = GameLanguage::Invalid;
  std::array<std::string, 4> _units;
  FontThemeCache _themes;
  eng::Signal<> _changed;
};

}  // namespace zintra::loc
