// The way to the other land in the lobby, in its three stages: hidden, obstructed, open. The view
// shows a stage and plays the two changes with their puffs and smoke; when a stage may advance and
// what a tap does are the zone's to decide.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace eng {
class Sound;
}

namespace zintra {

enum class OtherlandEntranceStage : std::uint8_t { Hiding = 0, Obstructing = 1, Open = 2 };

class OtherlandEntrance final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<OtherlandEntrance>& t);
  // Throws std::out_of_range for a stage beyond Open.
  static std::string_view StateOf(OtherlandEntranceStage stage);

  void SetStage(OtherlandEntranceStage stage);
  std::optional<OtherlandEntranceStage> Stage() const { return _stage; }
  void SetAnyNew(bool anyNew);
  eng::Task<> PlayHidingToObstructingAsync();
  eng::Task<> PlayObstructingToOpenAsync();
  // Animation events name a sound to play.
  void AnimPlaySfx(const std::string& sfx);
  eng::Object* BushLocal() const { return _bushLocal.Get(); }

 protected:
  void OnEnable() override;

 private:
  void ResetToStage();
  static eng::Task<> PlayChange(eng::Ref<OtherlandEntrance> self, std::string trigger, std::string state,
                                eng::Ref<eng::Object> fxA, eng::Ref<eng::Object> fxB);

  eng::Ref<eng::Object> _bushLocal;
  eng::Ref<eng::Animator> _animator;
  eng::Ref<eng::Object> _eyes, _smoke, _puffCenter, _puffSide;
  std::optional<OtherlandEntranceStage> _stage;
  std::shared_ptr<eng::Sound> _sound;
};

}  // namespace zintra
