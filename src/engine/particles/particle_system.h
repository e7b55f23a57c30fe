// A particle emitter drawn as one batched mesh: particles start over time (rate), in timed bursts and
// on Emit, from a shape, live for their lifetime under gravity and drag, turn, change colour and size
// over life and may step through the tiles of a sprite sheet. It steps in the frame's animation phase
// and draws through the draw pass like any renderer (sorting layer and order, material, masks). Under
// a canvas it draws over its canvas's graphics, at the canvas's sorting, faded by its canvas groups;
// its units are then canvas units. Particles live in a pool of maxParticles made when it first plays,
// so a running emitter allocates nothing.
#pragma once
#include <optional>
#include <span>

#include "engine/core/signal.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_values.h"
#include "engine/render/renderer_component.h"
#include "engine/render/sprite.h"
#include "engine/tasks/task_source.h"

namespace eng {

class ParticleSystem final : public RendererComponent {
 public:
  static void Describe(TypeBuilder<ParticleSystem>& t);

  // Starts a cycle (the delay, then rate and bursts) unless one runs; with children, every emitter below.
  // Play and Emit do nothing while the emitter is switched off.
  void Play(bool withChildren = true);
  // Stops and clears this emitter and those below, then plays them from the start.
  void Restart();
  // Ends emission; with clear, the live particles go at once too.
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  // Particles now, from the shape, whether playing or not.
  void Emit(int count);
  bool IsPlaying() const { return _emitting; }
  // Emitting or with particles alive, here or (withChildren) below.
  bool IsAlive(bool withChildren = true) const;
  // Heard once each time the emitter stops being alive (its own particles; disabling it counts).
  Signal<>& Finished() { return _finished; }
  // Ends when this emitter stops being alive; at once when it is not.
  Task<> AwaitFinished();

  std::span<const Particle> Particles() const { return _particles; }
  // For code that steers live particles (towards a target, say); changes show in this frame's mesh.
  std::span<Particle> EditParticles() {
    SetDirty();
    return _particles;
  }
  // 0: the engine's global generator; otherwise a generator of its own, seeded so each play repeats.
  void SetSeed(std::uint32_t seed) { _seed = seed; }
  void SetMaxParticles(int count);
  EmitShape& Shape() { return _shape; }

  void Step(const FrameTime& time);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Rebuild(Mesh& mesh) override;
  const Texture* DrawTexture() const override { return _sprite ? _sprite->texture.get() : nullptr; }
  glm::mat4 MeshToWorld() const override;
  void AdjustItem(DrawItem& item) const override;

 private:
  Random& Rng();
  glm::mat4 RootFrame() const;        // the world, or the root canvas that this emitter is under
  glm::mat4 SimulationFrame() const;  // simulation space -> world
  // The i-th starts age + i x ageStep seconds ago.
  void Spawn(int count, float age = 0, float ageStep = 0);
  void Simulate(float dt);
  // Emission over the cycle's [from, to), which ended `after` seconds before now.
  void Advance(float from, float to, float after);
  void CheckFinished();

  // Authored.
  bool _playOnEnable = true, _looping = false, _unscaledTime = false;
  float _duration = 1, _startDelay = 0, _rate = 0;
  std::vector<Burst> _bursts;
  int _maxParticles = 200;
  FloatRange _lifetime{1, 1}, _startSpeed{1, 1}, _startRotation, _angularVelocity, _startSize{0.2f, 0.2f};
  glm::vec2 _velocity{0, 0}, _gravity{0, 0};
  float _drag = 0;
  EmitShape _shape;
  ColorChoice _startColor;
  Gradient _colorOverLife;
  LifeCurve _sizeOverLife;
  SpritePtr _sprite;
  glm::vec2 _tiles{1, 1};
  FrameMode _frameMode = FrameMode::OverLife;
  float _frameCycles = 1;
  SimulationSpace _space = SimulationSpace::Local;
  std::uint32_t _seed = 0;

  // Running.
  std::vector<Particle> _particles;
  std::vector<int> _burstsDone;  // cycles of each burst done in this cycle
  std::optional<Random> _own;
  bool _emitting = false, _alive = false;
  float _delayLeft = 0, _cycleTime = 0, _rateCarry = 0;
  std::uint32_t _nextSeed = 1;
  Signal<> _finished;
  std::optional<TaskSource<>> _waiting;
};

}  // namespace eng
