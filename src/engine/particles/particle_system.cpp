/*
 * Spawns, moves and meshes an emitter's particles. Step drives each frame: it moves the live pool,
 * then runs the emission clock, where Advance turns elapsed time into Spawn calls, and ends with
 * CheckFinished. Play sets that clock going and Stop ends it, while Emit spawns without it.
 * Particles are stored in simulation space, so Rebuild writes its quads there and MeshToWorld
 * supplies the matching transform. Two flags carry the state: _emitting while a cycle runs, and
 * _alive until emission and the last particle are both gone.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_field.h"
#include "engine/scene/loop_attachment.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace eng {
namespace {

// Indices are 16 bits: four corners a particle.
constexpr int kMostParticles = 16383;

const RegisterEnum<SimulationSpace> spaces({{"Local", SimulationSpace::Local},
                                            {"World", SimulationSpace::World}});
const RegisterEnum<FrameMode> frameModes({{"OverLife", FrameMode::OverLife}, {"Random", FrameMode::Random}});
const RegisterType<ParticleSystem> registered;

using Live = LiveRoster<ParticleSystem, &ParticleSystem::Step>;

// Every emitter on the objects below `object` (not on it).
template <typename F>
void ForEachBelow(const Object& object, const F& f) {
  for (const auto& child : object.Children()) {
    for (const auto& c : child->Components())
      if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) f(*p);
    ForEachBelow(*child, f);
  }
}

// Keeps the x and y axes with their rotation and scale and drops the translation, for directions
// and accelerations, which have no position.
glm::mat2 Linear(const glm::mat4& m) {
  return glm::mat2(glm::vec2(m[0]), glm::vec2(m[1]));
}

}  // namespace

// Fields are bound to the members themselves, not to setters, so an authored maxParticles arrives
// unclamped; OnEnable, Play and Emit pass it through SetMaxParticles before they rely on it.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
  t.Base<RendererComponent>()
      .Field<&ParticleSystem::_playOnEnable>("playOnEnable")
      .Field<&ParticleSystem::_duration>("duration")
      .Field<&ParticleSystem::_looping>("looping")
      .Field<&ParticleSystem::_startDelay>("startDelay")
      .Field<&ParticleSystem::_rate>("rate")
      .Field<&ParticleSystem::_bursts>("bursts")
      .Field<&ParticleSystem::_maxParticles>("maxParticles")
      .Field<&ParticleSystem::_lifetime>("lifetime")
      .Field<&ParticleSystem::_startSpeed>("startSpeed")
      .Field<&ParticleSystem::_velocity>("velocity")
      .Field<&ParticleSystem::_shape>("shape")
      .Field<&ParticleSystem::_gravity>("gravity")
      .Field<&ParticleSystem::_drag>("drag")
      .Field<&ParticleSystem::_startRotation>("startRotation")
      .Field<&ParticleSystem::_angularVelocity>("angularVelocity")
      .Field<&ParticleSystem::_startSize>("startSize")
      .Field<&ParticleSystem::_startColor>("startColor")
      .Field<&ParticleSystem::_colorOverLife>("colorOverLife")
      .Field<&ParticleSystem::_sizeOverLife>("sizeOverLife")
      .Field<&ParticleSystem::_sprite>("sprite")
      .Field<&ParticleSystem::_tiles>("tiles")
      .Field<&ParticleSystem::_frameMode>("frameMode")
      .Field<&ParticleSystem::_frameCycles>("frameCycles")
      .Field<&ParticleSystem::_space>("simulationSpace")
      .Field<&ParticleSystem::_seed>("seed")
      .Field<&ParticleSystem::_unscaledTime>("unscaledTime")
      .Method<&ParticleSystem::Restart>("Restart")
      .Method<&ParticleSystem::Emit>("Emit");
}

void ParticleSystem::OnEnable() {
  RendererComponent::OnEnable();
  Live::Add(this, Phase::Animation, 150, "particles");
  SetMaxParticles(_maxParticles);
  SetDirty();
  if (_playOnEnable) Play(false);
}

// No step comes after this, so the run has to end here. Emission and particles go first because
// CheckFinished returns early while either remains, and waiters would then stay suspended.
void ParticleSystem::OnDisable() {
  Live::Remove(this);
  _emitting = false;
  _particles.clear();
  CheckFinished();
  RendererComponent::OnDisable();
}

// Sets the limit on live particles and the pool's capacity together. Spawn stays within
// _maxParticles, so after this reserve its push_back does not reallocate. The clamp gives at most
// 16383 x 4 = 65532 vertices, the last numbered 65531, which fits Rebuild's 16-bit indices.
// Lowering the limit drops particles from the end of the pool at once.
void ParticleSystem::SetMaxParticles(int count) {
  _maxParticles = std::clamp(count, 0, kMostParticles);
  _particles.reserve(static_cast<std::size_t>(_maxParticles));
  if (static_cast<int>(_particles.size()) > _maxParticles)
    _particles.resize(static_cast<std::size_t>(_maxParticles));
}

Random& ParticleSystem::Rng() {
  return _own ? *_own : GlobalRandom();
}

// Particles left from an earlier run stay; only the delay, cycle clock, rate carry and burst
// counts start over.
void ParticleSystem::Play(bool withChildren) {
  if (withChildren) ForEachBelow(GetObject(), [](ParticleSystem& p) { p.Play(false); });
  // Switched off, it would never step: a flow waiting for it would wait for ever.
  if (_emitting || !IsActiveAndEnabled()) return;
  if (_seed != 0)
    _own.emplace(_seed);
  else
    _own.reset();
  SetMaxParticles(_maxParticles);
  // _alive is raised before any particle exists, so the emitter counts as alive during its start
  // delay and AwaitFinished really waits.
  _emitting = _alive = true;
  _delayLeft = std::max(_startDelay, 0.0f);
  _cycleTime = _rateCarry = 0;
  _burstsDone.assign(_bursts.size(), 0);
}

void ParticleSystem::Restart() {
  // Stopping comes first because Play ignores an emitter that is still emitting. If this one was
  // alive, its old run finishes here, so listeners and waiters hear of it before the new run
  // begins.
  Stop(true, true);
  Play(true);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  if (withChildren) ForEachBelow(GetObject(), [clear](ParticleSystem& p) { p.Stop(false, clear); });
  _emitting = false;
  if (clear) _particles.clear();
  SetDirty();
  CheckFinished();
}

void ParticleSystem::Clear(bool withChildren) {
  if (withChildren) ForEachBelow(GetObject(), [](ParticleSystem& p) { p.Clear(false); });
  _particles.clear();
  SetDirty();
  CheckFinished();
}

void ParticleSystem::Emit(int count) {
  if (!IsActiveAndEnabled()) return;
  SetMaxParticles(_maxParticles);
  Spawn(count);
  // Lets a later Step report the end of particles sent without Play. If nothing could spawn and
  // the pool is empty, no finish is owed.
  if (!_particles.empty()) _alive = true;
  SetDirty();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (_alive) return true;
  bool any = false;
  if (withChildren) ForEachBelow(GetObject(), [&any](ParticleSystem& p) { any = any || p._alive; });
  return any;
}

Task<> ParticleSystem::AwaitFinished() {
  if (!_alive) {
    TaskSource<> done;
    done.TrySetResult();
    return done.GetTask();
  }
  // Callers waiting on the same run share one source, which CheckFinished completes.
  if (!_waiting) _waiting.emplace();
  return _waiting->GetTask();
}

// Lowers _alive before telling anyone, so a run finishes once even if a listener calls back into
// Stop or Clear.
void ParticleSystem::CheckFinished() {
  if (!_alive || _emitting || !_particles.empty()) return;
  _alive = false;
  // Listeners may play this emitter again or destroy it: the waiters are taken out first.
  std::optional<TaskSource<>> waiting = std::move(_waiting);
  // A moved-from optional still holds a value; without this reset the next AwaitFinished would
  // hand out a task from the spent source.
  _waiting.reset();
  _finished.Emit();
  if (waiting) waiting->TrySetResult();
}

glm::mat4 ParticleSystem::RootFrame() const {
  const Canvas* canvas = Canvas::Of(GetObject());
  return canvas ? canvas->Root().GetTransform().LocalToWorld() : glm::mat4(1);
}

glm::mat4 ParticleSystem::SimulationFrame() const {
  // World particles stay where they started; under a canvas they keep to its units.
  return _space == SimulationSpace::Local ? GetTransform().LocalToWorld() : RootFrame();
}

glm::mat4 ParticleSystem::MeshToWorld() const {
  return SimulationFrame();
}

void ParticleSystem::AdjustItem(DrawItem& item) const {
  const Canvas* canvas = Canvas::Of(GetObject());
  if (!canvas) return;
  item.tint.a *= CanvasGroup::AlphaOf(GetObject());
  item.sortingLayer = canvas->EffectiveLayer();
  item.order = canvas->EffectiveOrder();
  // After every graphic of its canvas; its own order ranks it among other emitters there.
  item.subOrder = (std::int64_t{1} << 32) + Order();
  if (canvas->Root().renderMode == CanvasRenderMode::Camera) item.layer = Canvas::kUiLayer;
}

// The count is cut to the room left in the pool and the surplus is dropped, not queued. The
// defaults for age and ageStep start particles exactly now.
void ParticleSystem::Spawn(int count, float age, float ageStep) {
  count = std::min(count, _maxParticles - static_cast<int>(_particles.size()));
  if (count <= 0) return;
  Random& random = Rng();
  // The shape is in the emitter's space; world particles start where the emitter is now.
  const bool world = _space == SimulationSpace::World;
  const glm::mat4 toSpace =
      world ? glm::inverse(SimulationFrame()) * GetTransform().LocalToWorld() : glm::mat4(1);
  const glm::mat2 turn = Linear(toSpace);
  const int frames = std::max(1, static_cast<int>(_tiles.x)) * std::max(1, static_cast<int>(_tiles.y));
  for (int i = 0; i < count; ++i) {
    glm::vec2 at, direction;
    // The order of the random draws from here to the frame is part of what a fixed seed
    // reproduces: moving or adding one changes the look of every seeded emitter.
    _shape.Sample(random, at, direction);
    Particle p{};
    if (world) {
      at = glm::vec2(toSpace * glm::vec4(at, 0, 1));
      // The emitter's scale moves start positions but must not change speed, so the turned
      // direction is made unit length again: at scale 2, (0, 1) becomes (0, 2) and then (0, 1). A
      // zero scale leaves the direction unturned.
      const glm::vec2 turned = turn * direction;
      const float length = glm::length(turned);
      direction = length > 0 ? turned / length : direction;
    }
    p.position = at;
    // _velocity is added as it stands, in simulation space, so with World it does not turn with
    // the emitter.
    p.velocity = direction * _startSpeed.Pick(random) + _velocity;
    p.rotation = _startRotation.Pick(random);
    p.angularVelocity = _angularVelocity.Pick(random);
    p.lifetime = std::max(_lifetime.Pick(random), 0.001f);
    p.size = _startSize.Pick(random);
    p.color = _startColor.Pick(random);
    p.seed = _nextSeed++;
    p.frame = static_cast<std::uint16_t>(_frameMode == FrameMode::Random ? random.Range(0, frames) : 0);
    // Started earlier in the frame than now: already that far along.
    p.age = age + ageStep * static_cast<float>(i);
    p.position += p.velocity * p.age;
    _particles.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (_particles.empty()) return;
  glm::vec2 gravity = _gravity;
  if (_space == SimulationSpace::Local && gravity != glm::vec2(0)) {
    // Gravity points down the world (or the canvas), however the emitter is turned.
    const glm::mat2 m = Linear(glm::inverse(RootFrame()) * GetTransform().LocalToWorld());
    // Undoes the emitter's turn and scale: with the emitter turned 90 degrees counterclockwise,
    // (0, -10) becomes (-10, 0) locally, which shows as down again. An emitter scaled to zero has
    // no inverse and keeps the authored vector.
    if (glm::determinant(m) != 0) gravity = glm::inverse(m) * gravity;
  }
  // Exponential decay makes drag independent of the frame rate: two steps of dt / 2 multiply to
  // the same factor as one of dt.
  const float keep = _drag > 0 ? std::exp(-_drag * dt) : 1.0f;
  for (std::size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, so removal is cheap but pool order, which is also the
      // order of the quads, changes. The index stays put so that the moved particle gets its own
      // step.
      p = _particles.back();
      _particles.pop_back();
      continue;
    }
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    ++i;
  }
}

void ParticleSystem::Advance(float from, float to, float after) {
  // The fraction of a particle left over is carried on, so low rates still emit: 10 a second over
  // 0.2 s with 0.5 carried gives 2.5, so two start and 0.5 stays. With a step of 0.1 s, their ages
  // at the span's end are 0.15 and 0.05.
  _rateCarry += _rate * (to - from);
  if (_rateCarry >= 1) {
    // The rate's particles are spread over the span, the last one a carry's worth before its end.
    const float whole = std::floor(_rateCarry);
    _rateCarry -= whole;
    const float step = 1 / _rate;
    Spawn(static_cast<int>(whole), after + (_rateCarry + whole - 1) * step, -step);
  }
  Random& random = Rng();
  // Code may hand a playing emitter other bursts; the new ones count from none done.
  if (_burstsDone.size() != _bursts.size()) _burstsDone.resize(_bursts.size(), 0);
  for (std::size_t b = 0; b < _bursts.size(); ++b) {
    const Burst& burst = _bursts[b];
    // The floor keeps times moving forward, so a burst with cycles at 0 still reaches the end of
    // the loop below.
    const float interval = std::max(burst.interval, 0.001f);
    while (burst.cycles <= 0 || _burstsDone[b] < burst.cycles) {
      // The count done fixes the next due time, so a long frame catches up on several repeats:
      // time 0.1 and interval 0.2 give 0.1, 0.3, 0.5. Each starts with the age it would have by
      // now.
      const float at = burst.time + static_cast<float>(_burstsDone[b]) * interval;
      if (at > to || at > _duration) break;
      ++_burstsDone[b];
      Spawn(static_cast<int>(std::lround(burst.count.Pick(random))), after + (to - at), 0);
    }
  }
}

void ParticleSystem::Step(const FrameTime& time) {
  const float dt = _unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
  const bool drawn = !_particles.empty();
  // Runs before emission because new particles are spawned with their age already counted up to
  // now; simulating them too would count that time twice.
  Simulate(dt);
  if (_emitting) {
    float left = dt;
    if (_delayLeft > 0) {
      const float wait = std::min(left, _delayLeft);
      _delayLeft -= wait;
      left -= wait;
    }
    // A zero duration would make each span zero, and a looping emitter would never leave the loop
    // below.
    const float duration = std::max(_duration, 0.01f);
    // A frame with no time left, such as one that exactly uses up the delay, still fires bursts
    // due at the current cycle time. The counts in _burstsDone prevent repeats.
    if (_delayLeft <= 0 && left == 0) Advance(_cycleTime, _cycleTime, 0);
    while (_emitting && _delayLeft <= 0 && left > 0) {
      // A frame is split at cycle ends. With duration 1, cycle time 0.9 and 0.3 s left, the first
      // pass covers 0.1 and ended 0.2 s ago; a looping emitter then covers 0.2 of the next cycle,
      // while a one-shot drops the rest.
      const float span = std::min(left, duration - _cycleTime);
      Advance(_cycleTime, _cycleTime + span, left - span);
      _cycleTime += span;
      left -= span;
      if (_cycleTime < duration) break;
      if (_looping) {
        _cycleTime = 0;
        std::fill(_burstsDone.begin(), _burstsDone.end(), 0);
      } else {
        _emitting = false;
      }
    }
  }
  // The state before simulation counts too, so the frame in which the last particle dies still
  // marks the mesh for rebuilding.
  if (drawn || !_particles.empty()) SetDirty();
  CheckFinished();
}

void ParticleSystem::Rebuild(Mesh& mesh) {
  if (_particles.empty()) return;
  mesh.vertices.reserve(static_cast<std::size_t>(_maxParticles) * 4);
  mesh.indices.reserve(static_cast<std::size_t>(_maxParticles) * 6);
  const int cols = std::max(1, static_cast<int>(_tiles.x)), rows = std::max(1, static_cast<int>(_tiles.y));
  const int frames = cols * rows;
  UvRect uv{0, 0, 1, 1};
  float aspect = 1;
  if (_sprite) {
    uv = _sprite->uv;
    // Width over height of one tile, not of the sheet: a 256 x 128 sprite in 4 x 1 tiles gives 64
    // / 128 = 0.5. Particle size is therefore the quad's height.
    if (_sprite->size.y > 0) aspect = (_sprite->size.x / cols) / (_sprite->size.y / rows);
  }
  const glm::vec2 tile((uv.z - uv.x) / cols, (uv.w - uv.y) / rows);
  for (const Particle& p : _particles) {
    const float life = p.Life();
    int frame = p.frame;
    // With 8 tiles and 2 cycles, life 0.6 gives 9.6, cut to 9 and wrapped to tile 1. Random mode
    // keeps the tile drawn in Spawn.
    if (_frameMode == FrameMode::OverLife)
      frame = static_cast<int>(life * _frameCycles * static_cast<float>(frames)) % frames;
    // Sheets read like a page: the first tile is at the top left.
    const glm::vec2 lo(uv.x + tile.x * static_cast<float>(frame % cols),
                       uv.w - tile.y * static_cast<float>(frame / cols + 1));
    const glm::vec2 hi = lo + tile;
    const float size = p.size * _sizeOverLife.Evaluate(life);
    const float angle = glm::radians(p.rotation);
    // x and y are the quad's turned half extents, so each corner is the position plus or minus
    // both.
    const glm::vec2 x = glm::vec2(std::cos(angle), std::sin(angle)) * (size * aspect * 0.5f);
    const glm::vec2 y = glm::vec2(-std::sin(angle), std::cos(angle)) * (size * 0.5f);
    const Color32 color = ToColor32(p.color * Evaluate(_colorOverLife, life));
    const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    mesh.vertices.push_back({glm::vec3(p.position - x - y, 0), color, {lo.x, lo.y}, {0, 0}});
    mesh.vertices.push_back({glm::vec3(p.position + x - y, 0), color, {hi.x, lo.y}, {1, 0}});
    mesh.vertices.push_back({glm::vec3(p.position - x + y, 0), color, {lo.x, hi.y}, {0, 1}});
    mesh.vertices.push_back({glm::vec3(p.position + x + y, 0), color, {hi.x, hi.y}, {1, 1}});
    // Two triangles sharing the diagonal from corner 0 (lower left) to corner 3 (upper right),
    // both wound the same way.
    for (int i : {0, 2, 3, 3, 1, 0}) mesh.indices.push_back(static_cast<std::uint16_t>(base + i));
  }
}

}  // namespace eng
