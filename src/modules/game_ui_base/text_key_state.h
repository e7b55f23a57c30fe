// A text's words by state: a state master shows the key of the state on its localized text.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "lib/ui_canvas_kit/states/state_master.h"
#include "modules/localization/localized_text.h"

namespace zintra {

class StateElementTextTextKey final : public StateElement {
 public:
  static void Describe(eng::TypeBuilder<StateElementTextTextKey>& t);
  // The key at the state's place, with no variables; a state without a key is the screen's fault.
  void SetState(int state) override;

 private:
  eng::Ref<loc::LocalizedText> _target;
  std::vector<loc::TextKey> _values;
};

}  // namespace zintra
