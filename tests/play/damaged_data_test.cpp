// Missing or damaged packaged data: each kind of file the game opens is removed from, or spoiled in,
// a copy of the baked data. The game either refuses to start with an error naming the file, or plays
// on with an error line naming it; it never crashes.
#include <cstdlib>
#include <fstream>

#include "play.h"

namespace zintra::play {
namespace {

namespace fs = std::filesystem;

enum class Damage { Remove, Garbage, Truncate };

// Links every entry of `from` into `to`, except the one `keep` names: a folder on its way is made
// real and linked the same way, the file itself is left out.
void LinkAllBut(const fs::path& from, const fs::path& to, const fs::path& keep) {
  fs::create_directories(to);
  auto first = *keep.begin();
  auto rest = keep.lexically_relative(first);
  for (const auto& entry : fs::directory_iterator(from)) {
    auto name = entry.path().filename();
    if (name != first)
      fs::create_symlink(entry.path(), to / name);
    else if (rest != ".")
      LinkAllBut(entry.path(), to / name, rest);
  }
}

// The baked data as links, with the one file left out or replaced by a damaged copy.
fs::path DamagedCopy(const fs::path& data, const std::string& file, Damage damage, const std::string& name) {
  auto copy = fs::temp_directory_path() / ("zintra-damaged-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(copy);
  LinkAllBut(fs::absolute(data), copy, file);
  if (damage == Damage::Remove) return copy;
  std::ifstream in(data / file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (damage == Damage::Garbage)
    for (std::size_t i = 16; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(bytes[i] * 31 + 17);
  if (damage == Damage::Truncate) bytes.resize(bytes.size() / 3);
  std::ofstream(copy / file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return copy;
}

// Through the title, into the notice and back, a few drawn frames, then the tap into the tower.
constexpr const char* kSteps[] = {"wait 1",  "tap 57 60", "wait 0.5",    "key back",
                                  "draw on", "wait 0.1",  "tap 270 600", "wait 1.5"};

struct Case {
  const char* name;
  const char* file;  // below the packaged folder
  Damage damage;
};

TEST(DamagedData, TheGameNamesTheFileAndDoesNotCrash) {
  const char* data = std::getenv("ZINTRA_DATA");
  if (!data || !fs::exists(fs::path(data) / "aa" / "atlas" / "sprites.txt"))
    GTEST_SKIP() << "needs baked data";
  // The same steps on the data as baked say nothing: every error below comes from the damage.
  {
    Game intact;
    for (const char* command : kSteps) {
      auto answer = intact.Do(command);
      EXPECT_EQ(answer.Get("errors").Size(), 0u) << command << ": " << answer.Dump();
    }
  }
  // No screen reads a level picture yet; one joins the table when a screen does.
  for (const Case& c : {
           Case{"font_missing", "aa/fonts/Nunito_800ExtraBold.ttf", Damage::Remove},
           Case{"font_garbage", "aa/fonts/Nunito_800ExtraBold.ttf", Damage::Garbage},
           Case{"page_missing", "aa/atlas/title_0.png", Damage::Remove},
           Case{"page_truncated", "aa/atlas/title_0.png", Damage::Truncate},
           Case{"page_garbage", "aa/atlas/ui_0.png", Damage::Garbage},
           Case{"sprites_missing", "aa/atlas/sprites.txt", Damage::Remove},
           Case{"sprites_garbage", "aa/atlas/sprites.txt", Damage::Garbage},
           Case{"sprites_truncated", "aa/atlas/sprites.txt", Damage::Truncate},
           Case{"template_missing", "aa/templates/title/title_ui_chinese_build.flex", Damage::Remove},
           Case{"template_garbage", "aa/templates/title/title_ui_chinese_build.flex", Damage::Garbage},
           Case{"template_truncated", "aa/templates/tower_skins/day_roof.flex", Damage::Truncate},
           Case{"clip_missing", "aa/audio/Bgm_TowerScene.ogg", Damage::Remove},
           Case{"clip_garbage", "aa/audio/Bgm_TowerScene.ogg", Damage::Garbage},
           Case{"catalogue_missing", "aa/audio/index.txt", Damage::Remove},
           Case{"catalogue_garbage", "aa/audio/index.txt", Damage::Garbage},
       }) {
    SCOPED_TRACE(c.name);
    auto copy = DamagedCopy(data, c.file, c.damage, c.name);
    const std::string named = fs::path(c.file).filename().string();
    std::string said;
    try {
      AppOptions options;
      options.data = copy;
      Game game(options);
      for (const char* command : kSteps) {
        auto answer = game.Do(command);
        for (std::size_t i = 0; i < answer.Get("errors").Size(); ++i)
          said += answer.Get("errors").At(i).AsString() + "\n";
      }
    } catch (const std::exception& e) {
      said = std::string("the game could not start: ") + e.what();
    }
    EXPECT_NE(said.find(named), std::string::npos) << "no error names " << named << ":\n" << said;
    fs::remove_all(copy);
  }
}

}  // namespace
}  // namespace zintra::play
