/*
 * Turns a stage into an animator state and plays the two changes between stages. What the view
 * shows rests on _stage: SetStage and OnEnable both go through ResetToStage, which puts the
 * animator straight into that stage's state. The two Play methods record the new stage first, then
 * hand a trigger, the state to wait for and the effect objects to the shared PlayChange coroutine.
 */
#include "features/world_objects/otherland_entrance.h"

#include <stdexcept>

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace zintra {

namespace {
const eng::RegisterType<OtherlandEntrance> registered;
}

void OtherlandEntrance::Describe(eng::TypeBuilder<OtherlandEntrance>& t) {
  t.Base<eng::Component>()
      .Field<&OtherlandEntrance::_bushLocal>("bushLocal")
      .Field<&OtherlandEntrance::_animator>("animator", eng::Required)
      .Field<&OtherlandEntrance::_eyes>("eyes")
      .Field<&OtherlandEntrance::_smoke>("smoke")
      .Field<&OtherlandEntrance::_puffCenter>("puffCenter")
      .Field<&OtherlandEntrance::_puffSide>("puffSide")
      .InjectOptional<&OtherlandEntrance::_sound>("sound")
      .Method<&OtherlandEntrance::AnimPlaySfx>("AnimPlaySfx");
}

std::string_view OtherlandEntrance::StateOf(OtherlandEntranceStage stage) {
  switch (stage) {
    case OtherlandEntranceStage::Hiding:
      return "State_Hidden";
    case OtherlandEntranceStage::Obstructing:
      return "State_Obstructing";
    case OtherlandEntranceStage::Open:
      return "State_Open";
  }
  throw std::out_of_range("stage");
}

void OtherlandEntrance::SetStage(OtherlandEntranceStage stage) {
  _stage = stage;
  ResetToStage();
}

void OtherlandEntrance::ResetToStage() {
  // The stage is empty until the first SetStage or Play call, so an enable before that leaves the
  // animator alone.
  if (!_stage || !_animator) return;
  _animator->Play(StateOf(*_stage));
  _animator->Advance(0);  // the stage's pose at once
}

// The animator forgets its state while inactive: back on, it shows the stage it was left at.
void OtherlandEntrance::OnEnable() {
  ResetToStage();
}

void OtherlandEntrance::SetAnyNew(bool anyNew) {
  if (_eyes) _eyes->SetActive(anyNew);
}

// Static, with its arguments taken by value: the coroutine's frame owns the strings and references
// it still needs after the caller has returned.
eng::Task<> OtherlandEntrance::PlayChange(eng::Ref<OtherlandEntrance> self, std::string trigger,
                                          std::string state, eng::Ref<eng::Object> fxA,
                                          eng::Ref<eng::Object> fxB) {
  if (!self || !self->_animator) co_return;
  self->_animator->SetTrigger(trigger);
  // The effects play while the change does, and stop with it, also when it is cut short.
  struct Shown {
    eng::Ref<eng::Object> a, b;
    Shown(eng::Ref<eng::Object> a_, eng::Ref<eng::Object> b_) : a(a_), b(b_) {
      // Either effect may be empty: the change to Open passes only the smoke, and both tests skip
      // the second one.
      if (a) a->SetActive(true);
      if (b) b->SetActive(true);
    }
    ~Shown() {
      if (a) a->SetActive(false);
      if (b) b->SetActive(false);
    }
  } shown(fxA, fxB);
  co_await self->_animator->UntilState(state);
}

eng::Task<> OtherlandEntrance::PlayHidingToObstructingAsync() {
  // Recorded before the animation starts, so a disable halfway through leaves Obstructing as the
  // stage and the next OnEnable shows it finished instead of falling back to hidden.
  _stage = OtherlandEntranceStage::Obstructing;
  return PlayChange(eng::Ref<OtherlandEntrance>(*this), "Trigger_Obstruct", "State_Obstructing", _puffCenter,
                    _puffSide);
}

eng::Task<> OtherlandEntrance::PlayObstructingToOpenAsync() {
  _stage = OtherlandEntranceStage::Open;
  return PlayChange(eng::Ref<OtherlandEntrance>(*this), "Trigger_Open", "State_Open", _smoke, {});
}

void OtherlandEntrance::AnimPlaySfx(const std::string& sfx) {
  if (_sound) _sound->PlayEffect(sfx);
}

}  // namespace zintra
