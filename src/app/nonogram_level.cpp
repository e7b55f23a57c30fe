#include "app/nonogram_level.h"

#include "app/game_app.h"

namespace zintra {

nonogram::NonogramGameContext& OpenNonogramLevel(GameApp& app, NonogramLevelKey key, NonogramSkinKey skin) {
  const auto& folders = app.GetFolders();
  nonogram::NonogramLevelLoader loader([&folders](const std::string& path) -> std::optional<std::string> {
    try {
      return folders.ReadPackaged("Resources/" + path);
    } catch (const std::exception&) {
      return std::nullopt;  // an optional file (an easier picture, a list of crosses)
    }
  });
  nonogram::NonogramLevelStart start{key, skin, std::nullopt, false};
  return nonogram::NonogramLevelStarter::Start(app.GetLoop(), app.GetTemplates(), app.HudCamera(), loader,
                                               start, NonogramLevelServices(app));
}

}  // namespace zintra
