// The HUD's buttons between two evaluations of the unlock rules: starting a mission brings the play
// button, completing one brings the album, and any completion but the first cat's very first marks
// the album with its badge.
#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace zintra {

class TransactionNotifier;

class TowerWidgetController final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<TowerWidgetController>& t);
  void Init(eng::Object* playButton, eng::Object* albumButton, eng::Object* albumBadge);

 protected:
  // From the first frame (the HUD is made and injected by then) for as long as it lives.
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Ref<eng::Object> _playButton, _albumButton, _albumBadge;
  std::shared_ptr<TransactionNotifier> _notifier;
};

}  // namespace zintra
