/*
 * Registers the component with one required reference, its target, which Awake uses unchecked
 * before the component destroys itself.
 */
#include "app/title/sync_progress_button.h"

namespace zintra {

void SyncProgressButton::Describe(eng::TypeBuilder<SyncProgressButton>& t) {
  t.Base<eng::Component>().Field<&SyncProgressButton::_target>("target", eng::Required);
}

namespace {
const eng::RegisterType<SyncProgressButton> registered;
}

void SyncProgressButton::Awake() {
  _target->SetActive(false);
  Destroy();
}

}  // namespace zintra
