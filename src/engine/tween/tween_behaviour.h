// Components that play authored tweens while they are enabled. TweenBehaviour plays one profile on
// its target: each enable starts it again (with its delay); a disable rewinds and drops it, or with
// keepAlive only pauses it. TweenSequenceBehaviour plays a list of profiles, each at its start time
// after the delay, on one target each.
#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween_profile.h"

namespace eng {

class TweenBehaviour final : public Component {
 public:
  static void Describe(TypeBuilder<TweenBehaviour>& t);
  const Tween& Current() const { return _tween; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Ref<Component> _target;
  float _delay = 0;
  bool _keepAlive = false;
  TweenProfile _profile;
  Tween _tween;
};

class TweenSequenceBehaviour final : public Component {
 public:
  static void Describe(TypeBuilder<TweenSequenceBehaviour>& t);
  const std::vector<Tween>& Current() const { return _tweens; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine PlayInTurn();

  std::vector<TweenSequenceEntry> _sequence;
  std::vector<Ref<Component>> _targets;
  float _delay = 0;
  std::vector<Tween> _tweens;
};

}  // namespace eng
