#include "app/fault_screen.h"
#include "app/title/title_screen.h"
#include "app/title/title_ui_for_chinese_build.h"
#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/device/random.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "features/world_objects/cat_clip_player.h"
#include "lib/container/container.h"
#include "lib/sdk_bridge/desktop_sdk.h"
#include "lib/sdk_bridge/sdk_manager.h"
#include "modules/game_asset/cat_clip_cache.h"
#include "play.h"

namespace zintra::play {
namespace {

eng::Scene& TitleScene(Game& game) {
  for (auto& scene : game.Driver().App().GetLoop().Scenes())
    if (scene->Name() == "Title") return *scene;
  throw std::logic_error("no title scene");
}

std::vector<std::string> Texts(Game& game, std::string_view under) {
  std::vector<std::string> out;
  auto texts = game.Do("texts").Get("texts");
  for (std::size_t i = 0; i < texts.Size(); ++i)
    if (texts.At(i).Get("path").AsString().find(under) != std::string::npos)
      out.push_back(texts.At(i).Get("text").AsString());
  return out;
}

// Every cat has a figure of its own, so none sits on a roof in the bare rig.
TEST(Title, EveryCatHasItsFigure) {
  Game game;
  for (CatType cat : CatTypeUtils::All) {
    const vantor::AssetBytes& figure = CatClipCache::Get(cat);
    EXPECT_NO_THROW(eng::Templates::BuildFrom(figure.bytes, CatClipCache::GetAddress(cat)))
        << CatClipCache::GetAddress(cat);
  }
}

// The title comes up by itself: the new player's one cat on the roof, the status text, and the
// regional panel's two buttons where a tap reaches them.
TEST(Title, ShowsTheRoofCatTheStatusAndThePanel) {
  Game game;
  auto& scene = TitleScene(game);
  auto* middle = scene.Find("RoofAnchor/Roof_Day/@CatAnchors/Middle");
  ASSERT_NE(middle, nullptr);
  game.Do("wait 0.45");  // the world settles, then the cats are placed
  ASSERT_EQ(middle->Children().size(), 1u);
  EXPECT_EQ(middle->Children()[0]->Name(), "Cat_00_Normal");
  EXPECT_FALSE(middle->ActiveSelf()) << "the cat waits for its delay before it pops up";
  EXPECT_EQ(game.Do("targets").Get("targets").Size(), 0u) << "no taps before the title is ready";
  game.Do("wait 1");
  EXPECT_TRUE(middle->ActiveSelf());
  EXPECT_FLOAT_EQ(middle->GetTransform().LocalScale().y, 1) << "the pop lands on the anchor's own size";

  EXPECT_EQ(Texts(game, "Title_UI/Status"), std::vector<std::string>{"Tap to start"});
  auto targets = game.Do("targets").Get("targets");
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < targets.Size(); ++i) paths.push_back(targets.At(i).Get("path").AsString());
  EXPECT_EQ(paths, (std::vector<std::string>{"TitleCanvas/Title_UI/Title_UI (ChineseBuild)/AgeRating",
                                             "TitleCanvas/Title_UI/Title_UI (ChineseBuild)/Update"}));
}

// A tap on the age-rating button opens the notice with its fixed title and text; each opening is
// a popup of its own; the back key closes the top one first, and its button closes a notice too.
TEST(Title, TheAgeRatingButtonOpensNoticesThatTheBackKeyClosesInTurn) {
  AppOptions chinese;
  chinese.language = "zh-Hans";
  Game game(chinese);
  game.Do("wait 1");
  auto targets = game.Do("targets").Get("targets");
  auto button = targets.At(0);
  ASSERT_EQ(button.Get("path").AsString(), "TitleCanvas/Title_UI/Title_UI (ChineseBuild)/AgeRating");
  game.Do(fmt::format("tap {} {}", button.Get("x").AsDouble(), button.Get("y").AsDouble()));
  game.Do("wait 0.5");
  EXPECT_EQ(Texts(game, "NoticePopup/Panel/TitleRow/Title"), std::vector<std::string>{"适龄提示"});
  auto content = Texts(game, "NoticePopup/Panel/Content");
  ASSERT_EQ(content.size(), 1u);
  EXPECT_TRUE(content[0].starts_with("1、本游戏是一款益智类游戏，适用于年满8岁及以上的用户")) << content[0];
  EXPECT_EQ(game.Do("targets").Get("targets").Size(), 1u) << "only the notice's button: the rest is covered";

  // A second opening while the first is up, as from code.
  auto* panel = TitleScene(game).Find("TitleCanvas/Title_UI/Title_UI (ChineseBuild)");
  ASSERT_NE(panel, nullptr);
  panel->GetRequired<TitleUIForChineseBuild>().OpenAgeRatingPopup();
  game.Do("wait 0.5");
  EXPECT_EQ(Texts(game, "NoticePopup/Panel/Content").size(), 2u);

  game.Do("key back");
  game.Do("wait 0.2");
  EXPECT_EQ(Texts(game, "NoticePopup/Panel/Content").size(), 1u);
  auto ok = game.Do("targets").Get("targets").At(0);
  EXPECT_NE(ok.Get("path").AsString().find("NoticePopup/Panel/Ok"), std::string::npos);
  game.Do(fmt::format("tap {} {}", ok.Get("x").AsDouble(), ok.Get("y").AsDouble()));
  game.Do("wait 0.2");
  EXPECT_TRUE(Texts(game, "NoticePopup").empty()) << "the last one closes by its button";
  EXPECT_EQ(game.Do("targets").Get("targets").Size(), 2u) << "the panel's buttons are reached again";
}

// A title asked of a container that lacks one of its services names it, and the fault card shows
// that text over the scene instead of the game stopping.
TEST(Title, AMissingServiceIsNamedOnAFaultCard) {
  Game game;
  auto& app = game.Driver().App();
  auto& scene = app.GetLoop().CreateScene("Broken");
  wirra::Container bare(nullptr, 8);
  bare.Bind(app.Project().Resolve<eng::Templates>());
  bare.Bind(app.Project().Resolve<eng::Sound>());
  std::string message;
  try {
    TitleScreen::Show(bare, scene);
    ADD_FAILURE() << "shown without its services";
  } catch (const wirra::ResolveError& e) {
    message = e.what();
  }
  EXPECT_EQ(message, "Failed to Resolve: OwnedCats, 0");
  ShowFault(scene, app.GetTemplates(), message);
  game.Do("wait 0.1");
  EXPECT_EQ(Texts(game, "FaultCanvas/FaultScreen/Card/Message"), std::vector<std::string>{message});
}

// Hiding empties the list at once, so a second hide has nothing to animate; the cat hops down and
// is gone when its tweens end.
TEST(Title, HiddenRoofCatsLeaveTheListAtOnceAndTheRoofSoonAfter) {
  Game game;
  auto& scene = TitleScene(game);
  auto* anchors = scene.Find("RoofAnchor/Roof_Day/@CatAnchors");
  ASSERT_NE(anchors, nullptr);
  game.Do("wait 1");
  std::vector<RoofCat> cats;
  eng::GlobalRandom().Seed(5);
  const CatMask three = CatMask(CatType::Normal) | CatType::Nerd | CatType::Shark;
  auto& app = game.Driver().App();
  TitleUtils::ShowCatsOnRoof(three, app.GetTemplates(), *app.Project().Resolve<CatClipPlayers>(),
                             eng::GlobalRandom(), *anchors, cats);
  ASSERT_EQ(cats.size(), 3u);
  for (const auto& anchor : anchors->Children()) EXPECT_FALSE(anchor->Children().empty());
  game.Do("wait 1");
  eng::Ref<eng::Object> figure = cats[0].figure;
  ASSERT_TRUE(figure);
  TitleUtils::HideCatsOnRoof(cats, eng::GlobalRandom());
  EXPECT_TRUE(cats.empty());
  TitleUtils::HideCatsOnRoof(cats, eng::GlobalRandom());
  game.Do("wait 0.1");
  EXPECT_TRUE(figure) << "still hopping down";
  game.Do("wait 0.5");
  EXPECT_FALSE(figure) << "destroyed once its scale tween completed";
}

// As the tower loads the title goes: the status text and the panel fade out, the logo grows a little
// as it fades.
TEST(Title, ExitFadesTheTextsAndThePanelAndGrowsTheLogo) {
  Game game;
  game.Do("wait 1");
  auto& scene = TitleScene(game);
  auto* ui = scene.Find("TitleCanvas/Title_UI");
  ASSERT_NE(ui, nullptr);
  auto* panel = scene.Find("TitleCanvas/Title_UI/Title_UI (ChineseBuild)");
  ASSERT_NE(panel, nullptr);
  auto& status = scene.Find("TitleCanvas/Title_UI/Status")->GetRequired<eng::Text>();
  EXPECT_FLOAT_EQ(status.GetColor().a, 1) << "ready: the status text is shown";
  EXPECT_FLOAT_EQ(panel->GetRequired<eng::CanvasGroup>().alpha, 1);

  ui->GetRequired<TitleUI>().PlayExit();
  game.Do("wait 1");
  EXPECT_FLOAT_EQ(status.GetColor().a, 0);
  EXPECT_FLOAT_EQ(panel->GetRequired<eng::CanvasGroup>().alpha, 0);
  EXPECT_FLOAT_EQ(scene.Find("TitleCanvas/Title_UI/Title")->GetTransform().LocalScale().x, 1.1f);
  EXPECT_FLOAT_EQ(scene.Find("TitleCanvas/Title_UI/Title/Logo")->GetRequired<eng::SpriteImage>().GetColor().a,
                  0);
}

// A language switch renders every text on screen again at once, in the new language's words.
TEST(Title, ALanguageSwitchRendersTheTitleAgain) {
  Game game;
  game.Do("wait 1.5");
  EXPECT_EQ(Texts(game, "Title_UI/Status"), std::vector<std::string>{"Tap to start"});
  auto& words = game.Driver().App().GetLocalization();
  ASSERT_TRUE(words.ChangeLanguage(GameLanguage::ChineseSimplified));
  game.Do("wait 0.02");
  EXPECT_EQ(Texts(game, "Title_UI/Status"), std::vector<std::string>{"点击开始"});
  EXPECT_EQ(Texts(game, "AgeRatingLabel"), std::vector<std::string>{"适龄提示"});
  ASSERT_TRUE(words.ChangeLanguage(GameLanguage::Japanese));
  game.Do("wait 0.02");
  EXPECT_EQ(Texts(game, "Title_UI/Status"), std::vector<std::string>{"タップしてスタート"});
  EXPECT_TRUE(game.Do("texts").Get("errors").Size() == 0);
}

TitleScreen* FindTitle(Game& game) {
  for (auto& scene : game.Driver().App().GetLoop().Scenes())
    for (auto& root : scene->Roots())
      if (auto* title = root->Get<TitleScreen>()) return title;
  return nullptr;
}

bool TowerShown(Game& game) {
  for (auto& scene : game.Driver().App().GetLoop().Scenes())
    if (scene->Name() == "Tower") return true;
  return false;
}

int Effects(Game& game, std::string_view address) {
  auto effects = game.Do("sound").Get("sound").Get("effects");
  int n = 0;
  for (std::size_t i = 0; i < effects.Size(); ++i) n += effects.At(i).AsString() == address;
  return n;
}

// The three start-up tasks finish, the SDK logs in, and the title leaves by itself 2 s later; a tap
// once it is ready starts at once, and a second tap starts nothing more.
TEST(Title, StartsTwoSecondsAfterItIsReadyOrAtOnceOnATap) {
  {
    Game game;
    auto* title = FindTitle(game);
    ASSERT_NE(title, nullptr);
    game.Do("tap 270 700");
    EXPECT_FALSE(title->IsLoadingScene()) << "a tap before the title is ready does nothing";
    ASSERT_TRUE(game.StepUntil(2, [&] { return title->IsReady(); }));
    game.Do("sound");
    game.Do("wait 1.9");
    EXPECT_FALSE(title->IsLoadingScene());
    ASSERT_TRUE(game.StepUntil(0.3, [&] { return title->IsLoadingScene(); })) << "the automatic start";
    EXPECT_EQ(Effects(game, "Sfx_Title_GameStart"), 1);
    EXPECT_TRUE(game.StepUntil(2, [&] { return TowerShown(game); }));
    EXPECT_TRUE(game.Driver().App().Project().Resolve<SdkManager>()->IsLogin());
  }
  {
    Game game;
    auto* title = FindTitle(game);
    ASSERT_TRUE(game.StepUntil(2, [&] { return title->IsReady(); }));
    game.Do("sound");
    game.Do("tap 270 700");
    EXPECT_TRUE(title->IsLoadingScene());
    auto second = game.Do("tap 270 700");
    EXPECT_EQ(second.Get("errors").Size(), 0u);
    EXPECT_EQ(Effects(game, "Sfx_Title_GameStart"), 1) << "one start, one sound";
    EXPECT_TRUE(game.StepUntil(2, [&] { return TowerShown(game); }));
    game.Do("wait 3");  // past the moment the automatic start would have come
    EXPECT_EQ(game.Driver().App().GetLoop().Scenes().size(), 1u) << "one tower, loaded once";
  }
}

// The regional panel's update button asks the publisher's SDK for the update, once a tap.
TEST(Title, TheUpdateButtonAsksTheSdkForTheUpdate) {
  Game game;
  auto* title = FindTitle(game);
  ASSERT_TRUE(game.StepUntil(2, [&] { return title->IsReady(); }));
  auto native = std::dynamic_pointer_cast<sdk::DesktopSdk>(game.Driver().App().GetPlatform().sdk);
  ASSERT_TRUE(native);
  auto targets = game.Do("targets").Get("targets");
  for (std::size_t i = 0; i < targets.Size(); ++i)
    if (targets.At(i).Get("path").AsString().ends_with("/Update"))
      game.Do(fmt::format("tap {} {}", targets.At(i).Get("x").AsDouble(), targets.At(i).Get("y").AsDouble()));
  EXPECT_EQ(native->UpdateRequests(), 1);
  EXPECT_FALSE(title->IsLoadingScene()) << "the button takes the tap; the game does not start";
}

// Offline (settings.json names no version configuration), the start-up looks for newer words, says
// that none come, and the packaged language pack goes on speaking.
TEST(Title, OfflineTheStartUpKeepsThePackagedLanguagePack) {
  std::vector<std::string> lines;
  const int sink = eng::AddLogSink([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
  {
    Game game;
    EXPECT_TRUE(game.StepUntil(2, [&] {
      return std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("packaged language pack stays") != l.npos;
      });
    }));
    EXPECT_EQ(Texts(game, "Title_UI/Status"), std::vector<std::string>{"Tap to start"});
  }
  eng::RemoveLogSink(sink);
}

// The SDK's tip panel comes with the SDK at the start and stays for the run: asked for a video when
// none is ready, the SDK says so on it, and the panel goes again a moment later.
TEST(Title, TheSdksTipPanelSaysThereIsNoVideoAndGoesAgain) {
  Game game;
  auto* title = FindTitle(game);
  ASSERT_TRUE(game.StepUntil(2, [&] { return title->IsReady(); }));
  auto sdk = game.Driver().App().Project().Resolve<SdkManager>();
  bool notEarned = false;
  sdk->ShowReward([] {}, [&] { notEarned = true; });
  EXPECT_TRUE(notEarned);
  game.Do("wait 0.1");
  EXPECT_NE(game.Do("texts").Dump().find("暂时没有广告！"), std::string::npos) << game.Do("texts").Dump();
  if (const char* dir = std::getenv("ZINTRA_SHOT_DIR"))
    game.Do(std::string("shot ") + dir + "/sdk_tip_panel.png");
  game.Do("tap 270 700");  // into the tower: the panel is kept
  game.Do("wait 2.5");
  EXPECT_EQ(game.Do("texts").Dump().find("暂时没有广告！"), std::string::npos) << "gone again";
  sdk->ShowReward([] {}, [] {});
  game.Do("wait 0.1");
  EXPECT_NE(game.Do("texts").Dump().find("暂时没有广告！"), std::string::npos)
      << "the same panel, in the tower";
  EXPECT_EQ(game.Do("wait 0.1").Get("errors").Size(), 0u);
}

// A prompt the player has yet to answer holds the automatic start; once it is answered the title
// waits its whole time again before the tower comes.
TEST(Title, AnOpenPromptHoldsTheAutomaticStart) {
  Game game;
  auto hasTitle = [&] {
    for (auto& scene : game.Driver().App().GetLoop().Scenes())
      if (scene->Name() == "Title") return true;
    return false;
  };
  game.Do("wait 1");
  game.Do("key back");
  game.Do("wait 3");
  ASSERT_TRUE(hasTitle()) << "the tower came and took the prompt with the title";
  EXPECT_EQ(Texts(game, "YesNoPopup/Panel/Content"), std::vector<std::string>{"Leave the tower for now?"});
  game.Do("key back");  // no
  game.Do("wait 1.5");
  EXPECT_TRUE(hasTitle());
  EXPECT_TRUE(Texts(game, "YesNoPopup").empty());
  game.Do("wait 2.5");
  EXPECT_FALSE(hasTitle()) << "the automatic start came after the prompt";
}

}  // namespace
}  // namespace zintra::play
