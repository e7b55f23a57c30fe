// Stand-in for the music stack: the tune pushed last plays; removing it brings back the one below,
// or the tower's own when none is left. A tune the game has no music for yet (the cats' themes)
// leaves the tune that plays.
#include <algorithm>
#include <vector>

#include "engine/audio/sound.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "modules/game_base/game_values.h"
#include "modules/scenario/scenario_player.h"

namespace zintra {

namespace {

class SoundBgmStack final : public scenario::IBgmStack {
 public:
  explicit SoundBgmStack(std::shared_ptr<eng::Sound> sound) : _sound(std::move(sound)) {}
  void Push(const std::string& address, int token) override {
    if (!_sound->Clips().Has(address)) return;
    _stack.emplace_back(token, address);
    _sound->PlayMusic(address);
  }
  void Remove(int token) override {
    const bool top = !_stack.empty() && _stack.back().first == token;
    std::erase_if(_stack, [token](const auto& entry) { return entry.first == token; });
    if (top) _sound->PlayMusic(_stack.empty() ? std::string(BgmKeys::TowerScene) : _stack.back().second);
  }

 private:
  std::shared_ptr<eng::Sound> _sound;
  std::vector<std::pair<int, std::string>> _stack;
};

void BindMusicStack(wirra::Container& c) {
  std::shared_ptr<eng::Sound> sound;
  if (c.TryResolve(sound))
    c.Bind(std::shared_ptr<scenario::IBgmStack>(std::make_shared<SoundBgmStack>(sound)));
}
const wirra::RegisterInstaller installer{"project", "stand-in music stack", &BindMusicStack,
                                         wirra::Priority::StandIn};

}  // namespace

}  // namespace zintra
