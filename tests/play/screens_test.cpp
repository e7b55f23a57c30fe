// The screen machinery in the running game: the quit prompt at the bottom of the back key's road,
// the locks that `stats` names while they are held, and an unknown popup address.
#include "app/title/title_screen.h"
#include "engine/scene/scene.h"
#include "lib/container/container.h"
#include "modules/framework/popup_opener.h"
#include "play.h"

namespace zintra::play {
namespace {

TitleScreen& Title(Game& game) {
  for (auto& scene : game.Driver().App().GetLoop().Scenes())
    if (auto* root = scene->Find("TitleScene")) return root->GetRequired<TitleScreen>();
  throw std::logic_error("no title");
}

std::vector<std::string> Texts(Game& game, std::string_view under) {
  std::vector<std::string> out;
  auto texts = game.Do("texts").Get("texts");
  for (std::size_t i = 0; i < texts.Size(); ++i)
    if (texts.At(i).Get("path").AsString().find(under) != std::string::npos)
      out.push_back(texts.At(i).Get("text").AsString());
  return out;
}

std::vector<std::string> Locks(Game& game) {
  std::vector<std::string> out;
  auto locks = game.Do("stats").Get("locks");
  for (std::size_t i = 0; i < locks.Size(); ++i) out.push_back(locks.At(i).AsString());
  return out;
}

// A back press that nothing uses asks whether to quit; the back key closes the question, and its
// confirm ends the game in order.
TEST(Screens, AnUnusedBackPressAsksToQuitAndConfirmEndsTheGame) {
  Game game;
  game.Do("wait 1");
  game.Do("key back");
  game.Do("wait 0.4");
  EXPECT_EQ(Texts(game, "YesNoPopup/Panel/Content"), std::vector<std::string>{"Leave the tower for now?"});
  game.Do("key back");
  game.Do("wait 0.4");
  EXPECT_TRUE(Texts(game, "YesNoPopup").empty());
  game.Do("key back");
  game.Do("wait 0.4");
  auto targets = game.Do("targets").Get("targets");
  std::string yes;
  for (std::size_t i = 0; i < targets.Size(); ++i)
    if (targets.At(i).Get("path").AsString().ends_with("Buttons/Yes"))
      yes = fmt::format("tap {} {}", targets.At(i).Get("x").AsDouble(), targets.At(i).Get("y").AsDouble());
  ASSERT_FALSE(yes.empty()) << "the prompt's yes button is where a tap reaches";
  EXPECT_EQ(targets.Size(), 2u) << "only the prompt's two buttons: the title is covered";
  auto answer = game.Do(yes);
  EXPECT_TRUE(answer.Has("quit") && answer.Get("quit").AsBool());
  EXPECT_EQ(answer.Get("errors").Size(), 0u);
}

// The spinner's hold locks input and holds an interruption, each named by `stats` while held; an
// unknown popup address is a logged error, and the flow that awaited it ends with its locks released.
TEST(Screens, HeldLocksAreNamedAndABadAddressReleasesThem) {
  Game game;
  game.Do("wait 1");
  {
    auto held = Title(game).SceneContainer().Resolve<Spinner>()->Scope();
    auto locks = Locks(game);
    for (const char* name : {"TouchLock", "BackKeyLock", "InterruptionLock", "Spinner"})
      EXPECT_NE(std::find(locks.begin(), locks.end(), name), locks.end()) << name;
  }
  EXPECT_TRUE(Locks(game).empty());

  auto& container = Title(game).SceneContainer();
  auto flow = [](std::shared_ptr<PopupOpener> opener, std::shared_ptr<Spinner> spinner) -> eng::Task<bool> {
    auto held = spinner->Scope();
    try {
      co_await opener->OpenAsync("NoSuchPopup");
    } catch (const eng::MissingAssetError&) {
      co_return false;
    }
    co_return true;
  };
  auto opened = flow(container.Resolve<PopupOpener>(), container.Resolve<Spinner>());
  ASSERT_TRUE(opened.Done());
  EXPECT_FALSE(opened.Result());
  auto answer = game.Do("wait 0.1");
  ASSERT_EQ(answer.Get("errors").Size(), 1u);
  EXPECT_NE(answer.Get("errors").At(0).AsString().find("NoSuchPopup"), std::string::npos);
  EXPECT_TRUE(Locks(game).empty());
  for (auto& child : container.Resolve<PopupStack>()->Root().Children())
    EXPECT_NE(child->Name(), "PopupContainer") << "no container left behind";
}

}  // namespace
}  // namespace zintra::play
