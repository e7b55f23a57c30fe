/*
 * Puts the key found at a state's place in a list on a localized text.
 */
#include "modules/game_ui_base/text_key_state.h"

#include "engine/reflect/type_builder.h"

namespace zintra {

namespace {
const eng::RegisterType<StateElementTextTextKey> registered;
}  // namespace

void StateElementTextTextKey::Describe(eng::TypeBuilder<StateElementTextTextKey>& t) {
  t.Base<StateElement>()
      .Field<&StateElementTextTextKey::_target>("target", eng::Required)
      .Field<&StateElementTextTextKey::_values>("values");
}

void StateElementTextTextKey::SetState(int state) {
  // `at` throws std::out_of_range for a state past the list; a negative one becomes a huge index
  // and throws too.
  const loc::TextKey key = _values.at(static_cast<std::size_t>(state));
  if (_target) _target->SetText(key);
}

}  // namespace zintra
