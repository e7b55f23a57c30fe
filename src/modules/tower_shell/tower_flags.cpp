/*
 * Raises and lowers a cut-scene's locks together, one Unset for each Set, passing over services
 * that are null.
 */
#include "modules/tower_shell/tower_flags.h"

#include "modules/framework/camera_ownership.h"
#include "modules/framework/input_locks.h"
#include "modules/framework/interruption_lock.h"
#include "modules/framework/quit_prompt.h"
#include "modules/game_base/flag_scopes.h"

namespace zintra {

void LongtakeFlag::Set() {
  // Every holder raises the counted locks; the tap mask is set by the first only.
  if (_count.Set() && _s.tapMask) _s.tapMask->Set(kLongtakeTapMask);
  if (_s.interruptions) _s.interruptions->Set();
  if (_s.widgets) _s.widgets->SetAll();
  if (_s.quit) _s.quit->Set();
  if (_s.scroll) _s.scroll->Set();
  if (_s.bubbles) _s.bubbles->Set();
  if (_s.toasts) _s.toasts->Set();
}

void LongtakeFlag::Unset() {
  // With two holders the first Unset leaves the mask alone and the second restores it, while the
  // other locks are lowered both times and rely on their own counts.
  if (_count.Unset() && _s.tapMask) _s.tapMask->Restore();
  if (_s.interruptions) _s.interruptions->Unset();
  if (_s.widgets) _s.widgets->UnsetAll();
  if (_s.quit) _s.quit->Unset();
  if (_s.scroll) _s.scroll->Unset();
  if (_s.bubbles) _s.bubbles->Unset();
  if (_s.toasts) _s.toasts->Unset();
}

}  // namespace zintra
