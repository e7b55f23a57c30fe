// `show ADDRESS`: puts a template on screen by itself, to look at it. It goes on a canvas of its own,
// over everything else, in a scene of its own; the next `show` replaces it.
#pragma once
#include <string_view>

#include "app/game_app.h"

namespace zintra::drive {

// Throws the loader's error (naming the address) when the template is missing or damaged.
eng::Object& ShowTemplate(GameApp& app, std::string_view address);

}  // namespace zintra::drive
