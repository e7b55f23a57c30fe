// Every line of every story fits the box of the dialog that tells it, in English, Chinese and
// German (the longest): the zoom dialog for the cats' stories, the simple one for the shops'
// introductions. A line that does not fit even at its smallest size is named with its story.
#include <filesystem>

#include "app/game_app.h"
#include "engine/scene/scene.h"
#include "modules/localization/localization.h"
#include "modules/localization/localized_text.h"
#include "play.h"

namespace zintra::play {
namespace {

eng::Scene* ShowScene(Game& game) {
  for (auto& scene : game.Driver().App().GetLoop().Scenes())
    if (scene->Name() == "Show") return scene.get();
  return nullptr;
}

TEST(StoryFit, EveryLineFitsItsDialogBoxInEnglishChineseAndGerman) {
  struct Dialog {
    const char* address;
    const char* text;
    bool introductions;
  } dialogs[] = {{"dialog/DialogZoom", "ShowCanvas/DialogZoom/Panel/Channel1/Text", false},
                 {"dialog/DialogSimple", "ShowCanvas/DialogSimple/Anchors/Anchor_Bottom/Box/Text", true}};
  for (const char* tag : {"en", "zh-Hans", "de"}) {
    AppOptions options;
    options.language = tag;
    Game game(options);
    game.ClearTitle();
    auto& words = *game.Driver().App().Project().Resolve<loc::Localization>();
    const auto& reader = words.DB().Reader();
    std::vector<std::filesystem::path> stories;
    for (const auto& e : std::filesystem::directory_iterator(reader.Root() / "_Scenarios"))
      stories.push_back(e.path().stem());
    ASSERT_GT(stories.size(), 100u);
    int lines = 0;
    std::vector<std::string> misfits;
    for (const Dialog& dialog : dialogs) {
      ASSERT_TRUE(game.Do(std::string("show ") + dialog.address).Get("ok").AsBool()) << dialog.address;
      auto* scene = ShowScene(game);
      ASSERT_NE(scene, nullptr);
      auto* object = scene->Find(dialog.text);
      ASSERT_NE(object, nullptr) << dialog.text;
      auto& text = object->GetRequired<loc::LocalizedText>();
      for (const auto& story : stories) {
        const std::string name = story.string();
        if ((name.find("_INTRO") != std::string::npos) != dialog.introductions) continue;
        const loc::TextArray said = reader.ReadTextArray(name);
        for (int i = 0; i < said.Length(); ++i) {
          text.SetRawText(said[i]);
          text.ForceLayout();
          ++lines;
          if (text.Overflows()) misfits.push_back(fmt::format("{} {} {}: {}", tag, name, i, said[i]));
        }
      }
    }
    EXPECT_GT(lines, 400) << tag;
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " lines do not fit, the first: " << misfits.front();
  }
}

}  // namespace
}  // namespace zintra::play
