// How the container gets the screen machinery. The project's installer binds the app-wide back key
// and its lock, the input and interruption locks and the spinner; a scene that shows screens binds
// its own machinery with InstallSystemServices, over a popup canvas made in that scene.
#pragma once
#include "engine/scene/scene.h"

namespace wirra {
class Container;
}

namespace zintra {

// Makes the scene's popup canvas and binds every service of SystemServices in the container.
void InstallSystemServices(wirra::Container& container, eng::Scene& scene);

}  // namespace zintra
