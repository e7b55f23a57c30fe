/*
 * Reads a language's font theme from JSON on the first request and keeps it as long as the cache
 * lives. Load finds the language's slot, fills it through ReadStyle once for headers and once for
 * main texts, and returns a reference to the same theme on later calls.
 */
#include "modules/localization/font_theme.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/formats/json.h"

namespace zintra::loc {

const FontStyle& FontTheme::operator[](TextRoleType role) const {
  switch (role) {
    case TextRoleType::Header:
      return header;
    case TextRoleType::MainText:
      return mainText;
    default:
      throw std::out_of_range("role: a font theme has no style for the role " +
                              std::to_string(static_cast<int>(role)));
  }
}

std::string FontThemeCache::GetAddress(GameLanguage language) {
  return "FontTheme_" + std::string(GameLanguageUtils::ToStringFast(language));
}

namespace {
FontStyle ReadStyle(const eng::Json& j) {
  FontStyle s;
  // Each key is optional: an absent one leaves FontStyle's default, so an empty object gives the
  // plain style.
  if (auto v = j.Find("font")) s.font = v->AsString();
  if (auto v = j.Find("fontSizeMultiplier")) s.fontSizeMultiplier = static_cast<float>(v->AsDouble());
  if (auto v = j.Find("lineSpacingMultiplier")) s.lineSpacingMultiplier = static_cast<float>(v->AsDouble());
  if (auto v = j.Find("yOffsetFactor")) s.yOffsetFactor = static_cast<float>(v->AsDouble());
  return s;
}
}  // namespace

const FontTheme& FontThemeCache::Load(GameLanguage language) {
  auto& slot = _cache[static_cast<std::size_t>(GameLanguageUtils::ToIndex(language))];
  if (slot) return *slot;
  // The slot is filled before the reading, so a failure is remembered too: the file is not tried
  // again and the error is logged once.
  slot = std::make_unique<FontTheme>();
  const std::string address = GetAddress(language);
  const std::string loose = address + ".json";
  const std::string path = _source->Where(address, loose);
  try {
    auto text = _source->Read(address, loose);
    if (!text) throw std::runtime_error("missing");
    auto j = eng::Json::Parse(*text);
    slot->header = ReadStyle(j.Get("header"));
    // If only this style fails, the header keeps what was read and the main text stays plain.
    slot->mainText = ReadStyle(j.Get("mainText"));
  } catch (const std::exception& e) {
    eng::LogError("FontThemeCache: {} in {} cannot be read ({}); the plain style stands in", address, path,
                  e.what());
  }
  return *slot;
}

}  // namespace zintra::loc
