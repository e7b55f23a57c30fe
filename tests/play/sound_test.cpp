#include <string>
#include <vector>

#include "lib/ui_canvas_kit/audio/bgm_player.h"
#include "play.h"

namespace zintra::play {
namespace {

// What a player hears, as the driver reports it: a tune of the tower's playlist from the start (its
// definitions are the packaged ones), effects as they are started, and the level of the mix, which is
// never silent while music plays and never clips.
TEST(Sound, TheTitlePlaysItsTuneAndTheReportFollowsEffectsAndSilence) {
  Game game;
  game.Do("wait 2");
  auto sound = game.Do("sound").Get("sound");
  const std::string tune = sound.Get("music").AsString();
  EXPECT_TRUE(tune == "Bgm_TowerScene" || tune == "Bgm_TowerScene_Garden") << tune;
  EXPECT_EQ(sound.Get("effects").Size(), 0u);
  ASSERT_FALSE(sound.Get("peak_dbfs").IsNull()) << "the tune is heard";
  EXPECT_LT(sound.Get("peak_dbfs").AsDouble(), -1.0) << "and has room below full scale";
  EXPECT_GT(sound.Get("peak_dbfs").AsDouble(), -40.0);

  auto& front = game.Driver().App().GetSound();
  front.PlayEffect("Sfx_ButtonClick");
  front.PlayEffect("Sfx_Nonogram_Fill");
  auto answer = game.Do("sound");
  EXPECT_EQ(answer.Get("errors").Size(), 0u);
  sound = answer.Get("sound");
  ASSERT_EQ(sound.Get("effects").Size(), 2u);
  EXPECT_EQ(sound.Get("effects").At(0).AsString(), "Sfx_ButtonClick");
  EXPECT_EQ(sound.Get("effects").At(1).AsString(), "Sfx_Nonogram_Fill");
  EXPECT_EQ(game.Do("sound").Get("sound").Get("effects").Size(), 0u) << "only those since the last report";

  front.PlayEffect("Sfx_Nowhere");
  answer = game.Do("wait 0.1");
  ASSERT_EQ(answer.Get("errors").Size(), 1u);
  EXPECT_NE(answer.Get("errors").At(0).AsString().find("Sfx_Nowhere"), std::string::npos);

  auto music = game.Driver().App().Project().Resolve<BgmPlayer>();
  music->SetBlock();
  game.Do("wait 4.5");  // the title starts the game by itself and its start sound ends too
  sound = game.Do("sound").Get("sound");
  EXPECT_TRUE(sound.Get("music").IsNull());
  EXPECT_TRUE(sound.Get("peak_dbfs").IsNull()) << "a second of silence";
}

TEST(Sound, TheMixerHearsWhenTheGameLosesAndRegainsFocus) {
  Game game;
  std::vector<eng::AudioEvent> heard;
  auto listening =
      game.Driver().App().GetSound().Mixer().Subscribe([&](eng::AudioEvent e) { heard.push_back(e); });
  game.Do("focus 0");
  game.Do("focus 1");
  EXPECT_EQ(heard, (std::vector<eng::AudioEvent>{eng::AudioEvent::FocusLost, eng::AudioEvent::FocusGained}));
}

// A tap on a button is heard: the button's own click before what the button opens.
TEST(Sound, ATapOnAButtonIsHeard) {
  Game game;
  eng::Json targets;
  for (int i = 0; i < 100; ++i) {  // the first screen with a button ready to take a tap
    game.Do("wait 0.1");
    targets = game.Do("targets").Get("targets");
    if (targets.Size() > 0) break;
  }
  ASSERT_GT(targets.Size(), 0u);
  game.Do("sound");
  auto button = targets.At(0);
  game.Do("tap " + std::to_string(int(button.Get("x").AsDouble())) + " " +
          std::to_string(int(button.Get("y").AsDouble())));
  game.Do("wait 0.5");
  auto effects = game.Do("sound").Get("sound").Get("effects");
  ASSERT_GT(effects.Size(), 0u) << button.Get("path").AsString();
  EXPECT_EQ(effects.At(0).AsString(), "Sfx_ButtonClick") << button.Get("path").AsString();
}

}  // namespace
}  // namespace zintra::play
