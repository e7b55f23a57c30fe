// Closing goes through the exit handler found on what is to be closed: a popup's container, an
// activity. The nearest one at or above an object closes it.
#pragma once
#include "engine/scene/object.h"

namespace zintra {

class IExitHandler {
 public:
  virtual ~IExitHandler() = default;
  virtual void Exit() = 0;
};

struct ExitHandlerUtils {
  // Exits through the nearest exit handler at or above `from` (inactive ones included); false when
  // there is none.
  static bool ExitNearest(eng::Object& from) {
    for (eng::Object* o = &from; o; o = o->Parent())
      if (auto* handler = o->Get<IExitHandler>()) {
        handler->Exit();
        return true;
      }
    return false;
  }
};

}  // namespace zintra
