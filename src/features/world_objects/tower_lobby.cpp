/*
 * Makes the lobby's bushes answer taps. TowerLobby::Attach gives each bush it finds a BushFx, a
 * collider and a tap handler, and keeps the tap connections in _taps. A tap runs BushFx::Play,
 * which punches the bush's scale, calls the rustle callback and lets Burst throw leaves. Burst
 * reuses one leaves object and makes a short-lived copy only while that one is still active.
 */
#include "features/world_objects/tower_lobby.h"

#include "engine/input/collider_2d.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "lib/core/ui_layers.h"
#include "modules/framework/tap_routing.h"

namespace zintra {

namespace {
const eng::RegisterType<BushFx> bush;
const eng::RegisterType<TowerLobby> lobby;
constexpr std::string_view kLeaves = "effects/leaves";
}  // namespace

void BushFx::Describe(eng::TypeBuilder<BushFx>& t) {
  t.Base<eng::Component>();
}
void TowerLobby::Describe(eng::TypeBuilder<TowerLobby>& t) {
  t.Base<eng::Component>();
}

void BushFx::KillAndPlayPunch(eng::Transform& t) {
  // The punch under way is ended first, so that two tweens do not drive the same scale when taps
  // come quickly.
  eng::Tweens::Kill(t, true);
  eng::Tweens::PunchScale(t, {kPunch, kPunch, 0}, kPunchTime, 8, 1);
}

void BushFx::Play() {
  KillAndPlayPunch(GetObject().GetTransform());
  if (_rustle) _rustle();
  Burst();
}

void BushFx::Burst() {
  if (!_templates || !_templates->Has(kLeaves)) return;
  eng::Object& bush = GetObject();
  auto place = [&bush](eng::Object& leaves) {
    // In front of the bush, whatever way the bush is turned.
    leaves.GetTransform().SetPosition(bush.GetTransform().Position() + glm::vec3(0, 0.6f, -0.5f));
  };
  if (_particles && _particles->ActiveSelf()) {
    // A burst is still falling: this one is a copy of its own, gone a second later.
    auto& copy = _templates->Instantiate(kLeaves, *bush.Parent());
    place(copy);
    // The callback goes through a reference, because the copy may be destroyed before its second
    // is up.
    eng::Ref<eng::Object> gone(copy);
    eng::Tweens::Interval(kBurstTime).SetTarget(copy).OnComplete([gone] {
      if (gone) gone->Destroy();
    });
    return;
  }
  // Made on the first burst and then kept. It hangs beside the bush, under the same parent, so the
  // punch on the bush's scale does not reach it; for the same reason OnDestroy has to remove it
  // explicitly.
  if (!_particles) _particles = eng::Ref<eng::Object>(_templates->Instantiate(kLeaves, *bush.Parent()));
  place(*_particles);
  _particles->SetActive(false);
  _particles->SetActive(true);
  if (auto* system = _particles->Get<eng::ParticleSystem>()) system->Restart();
  eng::Ref<eng::Object> particles = _particles;
  // Going inactive after a second marks the object as free again: a later burst reuses it, while a
  // tap within that second takes the copy branch above.
  eng::Tweens::Interval(kBurstTime).SetTarget(*_particles).OnComplete([particles] {
    if (particles) particles->SetActive(false);
  });
}

void BushFx::OnDestroy() {
  if (_particles) _particles->Destroy();
}

TowerLobby& TowerLobby::Attach(eng::Object& lobbyObject, eng::Templates& templates,
                               std::function<void()> rustle) {
  auto& lobby = lobbyObject.Add<TowerLobby>();
  auto hook = [&](std::string_view name, eng::Ref<BushFx>& into) {
    eng::Object* object = lobbyObject.Find(name);
    // A lobby may lack this bush; its reference then stays empty and the other bush is still
    // hooked up.
    if (!object) return;
    auto& fx = object->Add<BushFx>();
    fx.Init(&templates, rustle);
    into = eng::Ref<BushFx>(fx);
    object->SetLayer(static_cast<int>(LayerIndex::WorldTouchable));
    auto& box = object->Add<eng::BoxCollider2D>();
    box.size = {5.2f, 4.0f};  // the bush picture, 164 x 128 at thirty units a world unit

    auto& tap = object->Add<TapHandler>();
    lobby._taps.push_back(tap.onTap.Connect([ref = into](eng::Object&) {
      if (ref) ref->Play();
    }));
  };
  hook("BushLeft", lobby._left);
  hook("BushRight", lobby._right);
  return lobby;
}

}  // namespace zintra
