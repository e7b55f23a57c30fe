// The title screen's progress-sync button. This edition never shows it: when the component wakes it
// hides its target and removes itself.
//
// This is the worked example that every component follows: a short header, fields described once
// in Describe() (the template loader, copying and the bake all read that description), a Ref for
// anything it points at, a lifecycle override, and a test beside the template that uses it.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace zintra {

class SyncProgressButton final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<SyncProgressButton>& t);

 protected:
  void Awake() override;

 private:
  eng::Ref<eng::Object> _target;  // the button's object, hidden for good
};

}  // namespace zintra
