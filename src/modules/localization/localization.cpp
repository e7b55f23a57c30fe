#include "modules/localization/localization.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "lib/core/date_formatter.h"

namespace zintra::loc {

namespace {

Localization* current = nullptr;

class IdentityProvider final : public ITextProvider {
 public:
  FormatArg Provide(std::int32_t a) override { return a; }
};

class TimeSpanProvider final : public ITextProvider {
 public:
  TimeSpanProvider(Localization& l, bool includeHours) : _l(l), _includeHours(includeHours) {}
  FormatArg Provide(std::int32_t a) override { return _l.FormatTimeSpan(a, !_includeHours); }

 private:
  Localization& _l;
  bool _includeHours;
};

class ShortDateProvider final : public ITextProvider {
 public:
  explicit ShortDateProvider(Localization& l) : _l(l) {}
  FormatArg Provide(std::int32_t a) override { return _l.FormatShortDate(a & 0xFFFF); }

 private:
  Localization& _l;
};

}  // namespace

Localization::Localization(LocalizationSetup setup)
    : _setup(std::move(setup)),
      _locator(*_setup.prefs, _setup.appVersion),
      _themes(_setup.themeSource ? FontThemeCache(_setup.themeSource) : FontThemeCache(_setup.themes)) {}

Localization::~Localization() {
  if (current == this) current = nullptr;
}

Localization* Localization::Current() {
  return current;
}

eng::Scope Localization::MakeCurrent() {
  auto* previous = current;
  current = this;
  return eng::Scope([this, previous] {
    if (current == this) current = previous;
  });
}

Localization::PackState& Localization::Pack() {
  if (!_pack) {
    auto language = _setup.languages->Get();
    LangPackReader packaged(_setup.packagedRoot, language);
    if (auto root = _locator.TryResolveDownloadedRoot())
      _pack.emplace(PackState{language, TextDB(LangPackReader(*root, language), packaged)});
    else
      _pack.emplace(PackState{language, TextDB(packaged)});
  }
  return *_pack;
}

void Localization::ClearCache() {
  _pack.reset();
}

void Localization::SetProviderFactory(TextProviderFactory factory) {
  _factory = std::move(factory);
  _providers.clear();
}

ITextProvider* Localization::Provider(std::uint32_t usage) {
  if (auto it = _providers.find(usage); it != _providers.end()) return it->second.get();
  std::unique_ptr<ITextProvider> made;
  switch (usage) {
    case GlobalTextUsage::Integer:
      made = std::make_unique<IdentityProvider>();
      break;
    case GlobalTextUsage::ShortDate:
      made = std::make_unique<ShortDateProvider>(*this);
      break;
    case GlobalTextUsage::ShortTimeSpan:
      made = std::make_unique<TimeSpanProvider>(*this, false);
      break;
    case GlobalTextUsage::ShortTimeSpan_IncludeHours:
      made = std::make_unique<TimeSpanProvider>(*this, true);
      break;
    default:
      if (_factory) made = _factory(usage, *this);
      if (!made) {
        eng::LogError("TextRepo: no provider for the usage {}", usage);
        return nullptr;
      }
  }
  return _providers.emplace(usage, std::move(made)).first->second.get();
}

FormatArg Localization::ResolveVar(std::uint32_t usage, const TextVar& value) {
  if (usage == GlobalTextUsage::String) return value.Str.value_or(std::string());
  auto* provider = Provider(usage);
  if (!provider) return std::to_string(value.Int);
  return provider->Provide(value.Int);
}

std::string Localization::Resolve(const TextForm& form) {
  if (!form.Base.IsValid()) {
    if (form.Var2Usage != 0) {
      eng::LogError("TextResolver: Malformed text form. {}", form.ToString());
      return {};
    }
    if (form.Var1Usage == 0) return {};
    return ArgText(ResolveVar(form.Var1Usage, form.Var1Value));
  }
  auto text = Get(form.Base);
  if (form.Var1Usage == 0 && form.Var2Usage == 0) return text;  // a plain text is never formatted
  FormatArg args[2] = {ResolveVar(form.Var1Usage, form.Var1Value), std::string()};
  int count = 1;
  if (form.Var2Usage != 0) args[1] = ResolveVar(form.Var2Usage, form.Var2Value), count = 2;
  return FormatterFor(Language())
      .Format(text, std::span<const FormatArg>(args, static_cast<std::size_t>(count)));
}

bool Localization::ChangeLanguage(GameLanguage language) {
  if (language == Language()) return false;
  ForceSetLanguage(language);
  return true;
}

void Localization::ForceSetLanguage(GameLanguage language) {
  _setup.languages->Set(language);
  _pack.reset();
  Pack();
  _providers.clear();
  eng::LogInfo("Localization: the language is now {}", GameLanguageUtils::ToStringFast(language));
  _changed.Emit();
}

const FontTheme& Localization::Theme() {
  return _themes.Load(Language());
}

std::string Localization::FormatTimeSpan(std::int32_t s, bool dropHourAfterDay) {
  auto language = _setup.languages->Get();
  if (language != _unitLanguage) {
    const auto& set = DB().Get(TextSetType::TimeUnit);
    for (int i = 0; i < 4; ++i) {
      auto* text = set.Texts().TryAt(i);
      _units[static_cast<std::size_t>(i)] = text ? *text : "ERROR:" + std::to_string(i);
    }
    _unitLanguage = language;
  }
  bool noBlank = language == GameLanguage::ChineseSimplified || language == GameLanguage::Japanese ||
                 language == GameLanguage::ChineseTraditional;
  const auto& [day, hour, minute, second] = _units;
  auto two = [](int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return std::string(b);
  };
  if (s <= 0) return "0" + second;
  if (s >= 86400 && s <= 89999) return "24" + hour;
  if (s >= 172800 && dropHourAfterDay) return std::to_string(s / 86400) + day;
  std::string out;
  auto part = [&](const std::string& p) {
    if (!out.empty() && !noBlank) out += ' ';
    out += p;
  };
  bool days = false, hours = false, minutes = false;
  if (s >= 86400) {
    part(std::to_string(s / 86400) + day);
    s %= 86400;
    days = true;
  }
  int r = s;
  if (s >= 3600) {
    part(std::to_string(s / 3600) + hour);
    r = s % 3600;
    hours = true;
  }
  if (!days && s <= 35999 && r >= 60) {
    part((hours ? two(r / 60) : std::to_string(r / 60)) + minute);
    r %= 60;
    minutes = true;
  }
  if (!days && !hours) part((minutes ? two(r) : std::to_string(r)) + second);
  return out;
}

std::string Localization::FormatShortDate(std::int32_t days) {
  GameDate date = GameDate::FromDaysSinceUnixEpoch(18262 + days);  // 2020-01-01 is day 18262
  return DateFormatter(eng::TheDevice().locale.shortDatePattern).FormatShortDate(date, Language());
}

}  // namespace zintra::loc
