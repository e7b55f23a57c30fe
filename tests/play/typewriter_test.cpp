// A dialog's line typed out in the running game: its text is laid out whole from the first frame and
// drawn a glyph more at a time, and a tap shows the rest at once.
#include <cstdlib>

#include "app/game_app.h"
#include "engine/scene/rect_transform.h"
#include "lib/ui_canvas_kit/text/text_typer.h"
#include "modules/localization/localized_text.h"
#include "play.h"

namespace zintra::play {
namespace {

int DrawnGlyphs(const eng::Text& text) {
  std::size_t indices = 0;
  for (const auto& mesh : text.Meshes()) indices += mesh.indices.size();
  return static_cast<int>(indices / 6);
}

TEST(Typewriter, ALineRevealsAGlyphAtATimeInTheRealTextSystemAndASkipShowsTheRest) {
  Game game;
  game.Do("wait 0.5");
  eng::Object* canvas = nullptr;
  for (auto& scene : game.Driver().App().GetLoop().Scenes())
    for (auto& root : scene->Roots())
      if (root->Name() == "TitleCanvas") canvas = root.get();
  ASSERT_NE(canvas, nullptr);
  eng::Object& line = canvas->GetScene()->CreateObject("Line", canvas, true);
  line.SetLayer(canvas->Layer());
  auto& rect = static_cast<eng::RectTransform&>(line.GetTransform());
  rect.anchoredPosition = {0, -300};
  rect.SetSize({900, 200});
  auto& text = line.Add<loc::LocalizedText>();
  text.SetFontSize(48);
  text.SetColor(eng::Color::Hex("#5B4636"));
  auto& typer = line.Add<TextTyper>();
  typer.TypeText("Thank you for the cushion, it is warm.");
  game.Do("wait 0.25");  // 15 frames: a glyph every other frame at 0.018 s, longer after the comma
  const int early = DrawnGlyphs(text);
  EXPECT_GT(early, 3);
  EXPECT_LT(early, 12);
  EXPECT_EQ(static_cast<int>(text.Layout().quads.size()), 31) << "the whole line is laid out at once";
  if (const char* dir = std::getenv("ZINTRA_SHOT_DIR"))
    game.Do("shot " + std::string(dir) + "/typewriter_mid.png");
  game.Do("wait 0.2");
  EXPECT_GT(DrawnGlyphs(text), early);
  typer.Skip();
  game.Do("wait 0.05");
  EXPECT_EQ(DrawnGlyphs(text), 31);
  EXPECT_FALSE(typer.IsTyping());
}

}  // namespace
}  // namespace zintra::play
