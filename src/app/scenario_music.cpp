// A story's theme goes onto the game's music stack under its token and comes off by it. A tune the
// game has no music for yet (the cats' themes) leaves the music that plays.
#include "engine/audio/sound.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "lib/ui_canvas_kit/audio/bgm_player.h"
#include "modules/scenario/scenario_player.h"

namespace zintra {

namespace {

class ScenarioMusic final : public scenario::IBgmStack {
 public:
  ScenarioMusic(std::shared_ptr<BgmPlayer> music, std::shared_ptr<eng::Sound> sound)
      : _music(std::move(music)), _sound(std::move(sound)) {}
  void Push(const std::string& address, int token) override {
    if (_sound->Clips().Has(address)) _music->Push(address, static_cast<std::uint32_t>(token));
  }
  void Remove(int token) override { _music->Remove(static_cast<std::uint32_t>(token)); }

 private:
  std::shared_ptr<BgmPlayer> _music;
  std::shared_ptr<eng::Sound> _sound;
};

void BindScenarioMusic(wirra::Container& c) {
  std::shared_ptr<BgmPlayer> music;
  std::shared_ptr<eng::Sound> sound;
  if (c.TryResolve(music) && c.TryResolve(sound))
    c.Bind(std::shared_ptr<scenario::IBgmStack>(std::make_shared<ScenarioMusic>(music, sound)));
}
// After the kit's installer ("presentation kit"), whose music player it hands the themes to.
const wirra::RegisterInstaller installer{"project", "scenario music", &BindScenarioMusic};

}  // namespace

}  // namespace zintra
