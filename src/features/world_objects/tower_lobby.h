// The lobby at the tower's foot: its two bushes wobble, rustle and shake out leaves when tapped.
#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/core/scope.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace eng {
class Templates;
}

namespace zintra {

class BushFx final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<BushFx>& t);
  static constexpr float kPunch = 0.04f, kPunchTime = 0.7f, kBurstTime = 1;

  void Init(eng::Templates* templates, std::function<void()> rustle) {
    _templates = templates;
    _rustle = std::move(rustle);
  }
  void Play();
  // The bush's wobble, on any transform (the zone's entrance punches its own bush with it).
  static void KillAndPlayPunch(eng::Transform& t);

 protected:
  void OnDestroy() override;

 private:
  void Burst();

  eng::Templates* _templates = nullptr;
  std::function<void()> _rustle;
  eng::Ref<eng::Object> _particles;
};

class TowerLobby final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<TowerLobby>& t);
  // Makes the lobby's `BushLeft` and `BushRight` tappable; `rustle` plays the bush's sound.
  static TowerLobby& Attach(eng::Object& lobby, eng::Templates& templates, std::function<void()> rustle);
  BushFx* Left() const { return _left.Get(); }
  BushFx* Right() const { return _right.Get(); }

 private:
  eng::Ref<BushFx> _left, _right;
  std::vector<eng::Scope> _taps;
};

}  // namespace zintra
