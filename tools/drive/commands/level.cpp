// `level normal|hard INDEX [SKIN]` or `level theme THEME LEVEL [SKIN]`: puts a level on screen by itself,
// for play tests and for looking at it, until the game's own ways into a level exist. INDEX counts from
// 0 within the difficulty; a theme's LEVEL from 1.
#include "drive/command.h"

#include <fmt/format.h>

#include "app/nonogram_level.h"

namespace zintra::drive {
namespace {

void Level(Call& call) {
  NonogramLevelKey key;
  std::size_t skinArg = 2;
  if (call.Arg(0) == "theme") {
    if (call.args.size() < 3) throw BadArguments("level theme THEME LEVEL [SKIN]");
    auto theme = static_cast<NonogramThemeKey>(call.Number(1, "THEME"));
    int level = static_cast<int>(call.Number(2, "LEVEL"));
    if (NonogramThemeCollection::MemberName(theme).empty() || level < 1 ||
        level > NonogramThemeKeyUtils::LevelCount(theme))
      throw BadArguments(fmt::format("no level {} in theme {}", level, theme));
    key = NonogramLevelConverter::ToLevelKey({theme, static_cast<std::uint8_t>(level)});
    skinArg = 3;
  } else {
    auto difficulty = call.Arg(0) == "hard" ? NonogramDifficulty::Hard : NonogramDifficulty::Normal;
    if (call.Arg(0) != "hard" && call.Arg(0) != "normal")
      throw BadArguments("level normal|hard INDEX [SKIN]");
    int index = static_cast<int>(call.Number(1, "INDEX"));
    if (index < 0 || index >= NonogramThemeCollection::LevelCount(difficulty))
      throw BadArguments(fmt::format("no level {} of that difficulty", index));
    key = {difficulty, static_cast<NonogramLevelIndex>(index)};
  }
  NonogramSkinKey skin = NonogramSkinKey::SkyDay;
  if (call.args.size() > skinArg) {
    bool found = false;
    for (int s = 0; s < NonogramSkinKeyUtils::Count; ++s)
      if (NonogramSkinKeyUtils::ToStringFast(static_cast<NonogramSkinKey>(s)) == call.Arg(skinArg))
        skin = static_cast<NonogramSkinKey>(s), found = true;
    if (!found) throw BadArguments(fmt::format("unknown board skin \"{}\"", call.Arg(skinArg)));
  }
  OpenNonogramLevel(call.app, key, skin);
  call.Step(2);
}

RegisterCommand level{"level", "level normal|hard INDEX [SKIN] | level theme THEME LEVEL [SKIN]", 2, 4,
                      Level};

}  // namespace
}  // namespace zintra::drive
