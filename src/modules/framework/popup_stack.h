// Popups opened over a screen: each opens in a container of its own under the stack's root, which
// blocks the touches behind it, closes on the back key while it is the top receiver, and is the
// popup's exit handler.
#pragma once
#include <memory>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "modules/framework/back_key_dispatcher.h"

namespace zintra {

class PopupStack {
 public:
  virtual ~PopupStack() = default;

  // Builds the popup template in a new container on the stack and shows it; returns the popup.
  virtual eng::Object& OpenPrefab(std::string_view address) = 0;
};

// Makes a popup stack on a root, wired to the project's back key; bound in the project's container.
class PopupStacks {
 public:
  virtual ~PopupStacks() = default;
  virtual std::shared_ptr<PopupStack> Create(eng::RectTransform& root) = 0;
};

}  // namespace zintra
