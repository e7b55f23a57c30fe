// The zoom dialog's providers: each finds the scene's one zoom panel and sets its ribbon (a cat's
// room and colours, or the ground floor) every time a scenario first shows its dialog.
#pragma once
#include "modules/game_base/cat_type.h"
#include "modules/game_data/cat_tables.h"
#include "modules/localization/text_form.h"
#include "modules/scenario/command_control.h"

namespace zintra::scenario {

struct DialogProviders {
  static DialogProvider Zoom(loc::TextForm title, CatColorScheme colors);
  static DialogProvider Zoom(loc::TextForm title, CatType ribbon);
  // "<cat>'s room" in the cat's colours.
  static DialogProvider ZoomCat(CatType cat);
  static DialogProvider ZoomFirstFloor();
};

}  // namespace zintra::scenario
