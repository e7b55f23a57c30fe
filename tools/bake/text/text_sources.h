// The game's words as designers write them: one file a text set under content/text (key, then the
// text in each of the 13 languages), the cats' names in the cat book and the theme and level names
// in the theme files. Read into sets of (sub-key, texts by language), refusing what would break.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/stage.h"
#include "lib/core/game_language.h"
#include "modules/localization/text_key.h"

namespace bake::text {

inline constexpr int kLanguages = zintra::GameLanguageUtils::kLanguageCount;

struct Entry {
  std::array<std::string, kLanguages> texts;
  std::array<bool, kLanguages> written{};  // false: English stands in
  fs::path file;
  int line = 0;
};

// A set's entries by sub-key: ascending, as the key file holds them.
using SetEntries = std::map<std::uint32_t, Entry>;
using Sets = std::map<zintra::loc::TextSetType, SetEntries>;

struct Gaps {
  // Per language: how many texts English stood in for, and the first file it happened in.
  std::array<int, kLanguages> count{};
  std::array<std::string, kLanguages> first;
};

// The YAML tag of each language ("zh-Hans"), in language order.
std::string_view LanguageTag(int language);

void ReadTextFolder(Context& context, Sets& sets, Gaps& gaps);
void ReadCatNames(Context& context, Sets& sets, Gaps& gaps);
void ReadLevelNames(Context& context, Sets& sets, Gaps& gaps);
// A composite-format fault in a text ("an unclosed {"), or empty when the text is sound.
std::string CheckFormat(std::string_view text);

}  // namespace bake::text
