// The gallery bound for the game: its thumbnails read from the packaged levels and its order of
// themes for the whole run, and in each tower scene the opener that puts it on that scene's popups.
#include "engine/io/folders.h"
#include "features/nonogram_game/gallery/gallery_opener.h"
#include "features/nonogram_game/gallery/gallery_pictures.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "modules/framework/popup_stack.h"
#include "modules/game_data/skin_tables.h"

namespace zintra {

namespace {

using namespace nonogram;

// The lobby shows every Normal theme in order, then every Hard one.
std::shared_ptr<NonogramGalleryThemeList> ThemeOrder() {
  std::vector<NonogramThemeKey> themes;
  for (auto d : {NonogramDifficulty::Normal, NonogramDifficulty::Hard}) {
    auto list = NonogramThemeCollection::GetList(d);
    themes.insert(themes.end(), list.begin(), list.end());
  }
  return std::make_shared<NonogramGalleryThemeList>(std::move(themes));
}

const wirra::RegisterInstaller project{
    "project", "nonogram gallery", [](wirra::Container& c) {
      auto folders = c.Resolve<eng::Folders>();
      c.Bind(std::make_shared<NonogramGalleryPictures>(
          [folders](const std::string& path) -> std::optional<std::string> {
            try {
              return folders->ReadPackaged("Resources/" + path);
            } catch (const std::exception&) {
              return std::nullopt;  // an easier variant that is not there
            }
          }));
      c.Bind(ThemeOrder());
    }};

// Before the tower's shell, whose enters take the opener as they are made.
const wirra::RegisterInstaller tower{
    "tower", "nonogram gallery", [](wirra::Container& c) {
      c.Bind(std::shared_ptr<INonogramGalleryPopupOpener>(
          std::make_shared<NonogramGalleryPopupOpener>(c.Resolve<PopupStack>())));
    }};

}  // namespace

}  // namespace zintra
