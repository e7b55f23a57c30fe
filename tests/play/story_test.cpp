// The first cat's first story as a new player meets it: the tower opens, the camera zooms onto
// Mochi, the zoom dialog types her lines one tap at a time, and when it closes her first mission has
// begun, so the story does not play again. A script or dialog file that went bad (a downloaded pack
// can carry one) still ends the cut-scene with nothing on screen and no lock held.
#include <cstdlib>
#include <fstream>
#include <optional>

#include "app/game_app.h"
#include "modules/camera_handlers/main_camera_handler.h"
#include "modules/framework/camera_ortho_size.h"
#include "modules/game_base/mission_key.h"
#include "modules/game_models/user_data.h"
#include "play.h"
#include "screen_reading.h"

namespace zintra::play {

namespace {

namespace fs = std::filesystem;
constexpr const char* kDialogText = "DialogZoom/Panel/Channel1/Text";
constexpr const char* kScript = "Resources/LangPack/_Scenarios/Mission_Normal_0_Accept.txt";
constexpr const char* kLines = "Resources/LangPack/English/Mission_Normal_0_Accept.txt";

std::string DialogLine(Game& game) {
  auto texts = game.Do("texts").Get("texts");
  for (std::size_t i = 0; i < texts.Size(); ++i)
    if (texts.At(i).Get("path").AsString().ends_with(kDialogText)) return texts.At(i).Get("text").AsString();
  return {};
}

bool DialogShown(Game& game) {
  return game.Do("texts").Dump().find("DialogZoom/Panel") != std::string::npos;
}

// Where the first offered answer is, when the story is asking; nothing otherwise.
std::optional<std::pair<int, int>> FirstChoice(Game& game) {
  auto targets = game.Do("targets").Get("targets");
  for (std::size_t i = 0; i < targets.Size(); ++i)
    if (targets.At(i).Get("path").AsString().ends_with("Choices/Stack/Choice0"))
      return std::pair{static_cast<int>(targets.At(i).Get("x").AsDouble()),
                       static_cast<int>(targets.At(i).Get("y").AsDouble())};
  return std::nullopt;
}

void EnterTower(Game& game) {
  game.Do("wait 1.5");
  game.Do("tap 270 700");
}

// The baked data as links, with `file` replaced by `bytes`.
void LinkAllBut(const fs::path& from, const fs::path& to, const fs::path& keep) {
  fs::create_directories(to);
  const auto first = *keep.begin();
  for (const auto& entry : fs::directory_iterator(from)) {
    const auto name = entry.path().filename();
    if (name != first) {
      fs::create_symlink(entry.path(), to / name);
    } else if (keep.begin() != keep.end() && std::next(keep.begin()) != keep.end()) {
      fs::path rest;
      for (auto it = std::next(keep.begin()); it != keep.end(); ++it) rest /= *it;
      LinkAllBut(entry.path(), to / name, rest);
    }
  }
}
fs::path DataWith(const fs::path& data, const std::string& file, const std::string& bytes,
                  const std::string& name) {
  auto copy = fs::temp_directory_path() / ("zintra-story-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(copy);
  LinkAllBut(fs::absolute(data), copy, file);
  if (!bytes.empty()) std::ofstream(copy / file, std::ios::binary) << bytes;
  return copy;
}

}  // namespace

TEST(Story, ANewPlayersTowerOpensOnMochisFirstStoryAndHerMissionBeginsAfterIt) {
  struct Language {
    const char* tag;
    const char* firstLine;
  } languages[] = {{"en", "Right. One box, one window, and nobody else. I counted twice."},
                   {"zh-Hans", "好。一个箱子，一扇窗，再没别人。我数了两遍。"}};
  for (const auto& language : languages) {
    AppOptions options;
    options.language = language.tag;
    Game game(options);
    EnterTower(game);
    ASSERT_TRUE(game.StepUntil(8, [&] { return DialogLine(game) == language.firstLine; })) << language.tag;
    // Zoomed onto her: the camera shows a third of the tower's width or less.
    EXPECT_LT(game.Driver().App().WorldCamera().halfHeight, 6.f);
    game.Do("wait 3");
    Shoot(game, std::string("story_first_") + language.tag);
    // Her lines, each shown whole and then tapped on, and the question she asks, answered.
    bool answered = false;
    for (int tap = 0; tap < 24 && DialogShown(game); ++tap) {
      if (auto choice = FirstChoice(game)) {
        // A player may think the question over: longer than the longest pause between the
        // tower's passing thoughts, and none floats over the story meanwhile.
        if (!answered) {
          bool thought = false;
          for (int i = 0; i < 45 * 2 && !thought; ++i) {
            game.Do("wait 0.5");
            thought = game.Do("texts").Dump().find("CatRandomThought/Text") != std::string::npos;
          }
          EXPECT_FALSE(thought) << language.tag;
        }
        game.Do("tap " + std::to_string(choice->first) + " " + std::to_string(choice->second));
        answered = true;
      } else {
        game.Do("tap 270 480");
      }
      game.Do("wait 1.5");
    }
    EXPECT_TRUE(answered) << language.tag;
    EXPECT_FALSE(DialogShown(game)) << language.tag;
    game.Do("wait 1");
    // The story let go of the camera: the tower's own handler took it back and eased it out to the
    // screen's zoom over the centre.
    auto ownership = game.Driver().App().ResolveInScenes<CameraOwnership>();
    ASSERT_TRUE(ownership);
    EXPECT_NE(ownership->Top(), nullptr);
    EXPECT_EQ(dynamic_cast<MainCameraHandler*>(ownership->Top()), ownership->Top()) << language.tag;
    const auto& camera = game.Driver().App().WorldCamera();
    EXPECT_FLOAT_EQ(camera.halfHeight, CameraOrthoSizeCalculator::Calculate()) << language.tag;
    EXPECT_FLOAT_EQ(camera.position.x, 0) << language.tag;
    auto stats = game.Do("stats");
    EXPECT_EQ(stats.Get("locks").Size(), 0u) << stats.Dump();
    auto& data = *game.Driver().App().Project().Resolve<UserData>();
    EXPECT_TRUE(data.MainMissionProgress.IsInProgress(MissionKey::First(CatType::Normal))) << language.tag;
    EXPECT_EQ(game.Do("wait 0.1").Get("errors").Size(), 0u);
  }
}

TEST(Story, ABadScriptOrDialogFileEndsTheCutSceneAndLeavesNothingHeld) {
  const char* data = std::getenv("ZINTRA_DATA");
  if (!data || !fs::exists(fs::path(data) / kScript)) GTEST_SKIP() << "needs baked data";
  struct Case {
    const char* name;
    const char* file;
    std::string bytes;  // empty: the file is missing
    const char* logged;
  } cases[] = {
      {"unknown_opcode", kScript, "15\t0\n5\n15\t1\n", "Parsing failed: name=Mission_Normal_0_Accept"},
      {"bad_token", kScript, "15\t0\tyes\n", "Undefined token value: yes"},
      {"no_player", kScript, "15\t0\n100\tNobody\n15\t1\n", "CustomScenarioCommand"},
      {"missing_line", kScript, "15\t0\n15\t40\n", "Index out of range: 40"},
      {"no_lines", kLines, "", "Mission_Normal_0_Accept.txt"},
  };
  for (const auto& c : cases) {
    AppOptions options;
    options.language = "en";
    options.data = DataWith(data, c.file, c.bytes, c.name);
    std::string errors;
    {
      Game game(options);
      EnterTower(game);
      for (int i = 0; i < 40; ++i) {
        auto answer = game.Do("tap 270 480");
        errors += answer.Get("errors").Dump();
        errors += game.Do("wait 0.5").Get("errors").Dump();
      }
      EXPECT_FALSE(DialogShown(game)) << c.name;
      auto stats = game.Do("stats");
      EXPECT_EQ(stats.Get("locks").Size(), 0u) << c.name << ": " << stats.Dump();
    }
    fs::remove_all(options.data);
    EXPECT_NE(errors.find(c.logged), std::string::npos) << c.name << ": " << errors;
  }
}

}  // namespace zintra::play
