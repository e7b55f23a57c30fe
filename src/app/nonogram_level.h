// Opening a level from the app, until the level flows (start, result, gallery) exist: the level on
// screen with the services bound for it.
#pragma once
#include "features/nonogram_game/level/nonogram_level_starter.h"

namespace wirra {
class Container;
}
namespace eng {
struct Folders;
}

namespace zintra {

class GameApp;

nonogram::NonogramGameContext& OpenNonogramLevel(GameApp& app, NonogramLevelKey key,
                                                 NonogramSkinKey skin = NonogramSkinKey::SkyDay);
// The services a level is given: the player's options, hint items, the win and the exit, and what
// its result shows.
nonogram::LevelServices NonogramLevelServices(GameApp& app);
nonogram::LevelServices LevelServicesFrom(wirra::Container& c, const eng::Folders& folders);

}  // namespace zintra
