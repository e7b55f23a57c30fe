/*
 * Fills slots of the running loop's TweenSystem, so a call made with no loop running throws
 * std::logic_error. A tweened value is handled as one to four floats: an end value, a getter that
 * reads the current floats and a setter that writes new ones. The helpers for transforms,
 * rectangles and components build those two functions around a Ref, and all of them, like the
 * general factories, finish in Make; only Sequence goes straight to the system. Nothing is moved
 * here, as the functions are stored for the system to call. Kills and queries hand the system a
 * predicate over its cores.
 */
#include "engine/tween/tweens.h"

#include <stdexcept>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/field_binding.h"
#include "engine/tween/tween_system.h"

namespace eng {
namespace {

// Copies the end floats into the slot, so `end` has to be valid only during the call; that is why
// the factories can pass the address of a by-value parameter. `channels` must be 1 to 4, the size
// of TweenCore's arrays. The getter is stored and not called, so no start value is read yet.
Tween Make(TweenKind kind, const Entity* target, int channels, const float* end, float duration,
           TweenCore::Getter get, TweenCore::Setter set) {
  auto& system = TweenSystem::Get();
  Tween tween = system.New(kind);
  TweenCore& c = *TweenSystem::CoreOf(tween);
  c.channels = channels;
  for (int i = 0; i < channels; ++i) c.end[i] = end[i];
  // Zero, negative and NaN durations all become 0, since each fails the comparison.
  c.duration = duration > 0 ? duration : 0;
  c.get = std::move(get);
  c.set = std::move(set);
  // General tweens and intervals come with no target, so Kill(target) and IsTweening can't match
  // them unless the caller sets one on the handle.
  if (target) tween.SetTarget(*target);
  return tween;
}

// A getter and setter over a part of a transform, that touch it only while it lives.
template <typename T, typename Read, typename Write>
Tween OnTransform(TweenKind kind, T& t, int channels, const float* end, float duration, Read read,
                  Write write) {
  // Both functions hold their own copy of the Ref and resolve it on each call, so a transform
  // destroyed between two frames is noticed. The getter then leaves `v` as it was and the setter
  // does nothing.
  Ref<T> ref(t);
  return Make(
      kind, &t, channels, end, duration,
      [ref, read](float* v) {
        if (auto* p = ref.Get()) read(*p, v);
      },
      [ref, write](const float* v) {
        if (auto* p = ref.Get()) write(*p, v);
      });
}

// Channels first..first+count-1 of a transform's local position or scale.
enum class Part { Position, Scale };
// `first + count` must not exceed 3, the axes of a vec3. Float i of the tween stands for axis
// first + i: MoveLocalY passes first 1 and count 1, so v[0] is y.
Tween OnLocal(TweenKind kind, Transform& t, Part part, int first, int count, const float* end,
              float duration) {
  return OnTransform(
      kind, t, count, end, duration,
      [part, first, count](Transform& p, float* v) {
        const glm::vec3& q = part == Part::Position ? p.LocalPosition() : p.LocalScale();
        for (int i = 0; i < count; ++i) v[i] = q[first + i];
      },
      [part, first, count](Transform& p, const float* v) {
        // The vector is read afresh on each write and only the tweened axes are replaced, so
        // separate x and y tweens can run on one transform. With a position of (1, 2, 3), first 1
        // and v[0] = 7, it writes (1, 7, 3).
        glm::vec3 q = part == Part::Position ? p.LocalPosition() : p.LocalScale();
        for (int i = 0; i < count; ++i) q[first + i] = v[i];
        if (part == Part::Position)
          p.SetLocalPosition(q);
        else
          p.SetLocalScale(q);
      });
}

// The same over a rectangle's anchored position or size.
Tween OnRect(RectTransform& r, glm::vec2 RectTransform::* field, int first, int count, const float* end,
             float duration) {
  // The member pointer picks the vec2, so position and size share this code; `first + count` must
  // not exceed 2.
  return OnTransform(
      TweenKind::Lerp, r, count, end, duration,
      [field, first, count](RectTransform& p, float* v) {
        for (int i = 0; i < count; ++i) v[i] = (p.*field)[first + i];
      },
      [field, first, count](RectTransform& p, const float* v) {
        for (int i = 0; i < count; ++i) (p.*field)[first + i] = v[i];
        // The field is assigned directly, which tells the rectangle nothing, so it has to be
        // marked dirty after the write.
        p.SetDirty();
      });
}

// World position, all three axes or x and y.
Tween OnWorld(TweenKind kind, Transform& t, int count, const float* end, float duration) {
  return OnTransform(
      kind, t, count, end, duration,
      [count](Transform& p, float* v) {
        auto q = p.Position();
        for (int i = 0; i < count; ++i) v[i] = q[i];
      },
      [count](Transform& p, const float* v) {
        // Starting from the current world position keeps z when count is 2, even if something else
        // moved it since the last frame.
        auto q = p.Position();
        for (int i = 0; i < count; ++i) q[i] = v[i];
        p.SetPosition(q);
      });
}

// Sets what only punches and jumps use: `count` is swings for one and hops for the other. Punches
// pass power 0 and jumps pass elasticity 1, the fields' defaults.
Tween WithShape(Tween tween, int count, float elasticity, float power) {
  auto& c = *TweenSystem::CoreOf(tween);
  c.count = count, c.elasticity = elasticity, c.power = power;
  return tween;
}

// The path is looked up once, by the caller; the functions keep a copy of the binding. `channels`
// must equal the binding's count, which Bind or Fade has checked.
Tween OnBinding(Component& c, FieldBinding binding, int channels, const float* end, float duration) {
  Ref<Component> ref(c);
  return Make(
      TweenKind::Lerp, &c, channels, end, duration,
      [ref, binding, channels](float* v) {
        if (auto* p = ref.Get())
          for (int i = 0; i < channels; ++i) v[i] = binding.Get(*p, i);
      },
      [ref, binding, channels](const float* v) {
        if (auto* p = ref.Get()) {
          for (int i = 0; i < channels; ++i) binding.Set(*p, i, v[i]);
          // Called once after all channels are in, so the component reacts to a whole colour and
          // not to a half-written one.
          binding.Changed(*p);
        }
      });
}

// Throws std::invalid_argument when the path isn't found or its channel count differs from the one
// asked for. A four-channel "color" given to Field, which asks for 1, is refused, while "color.a"
// passes. It runs before Make, so a failure takes no slot.
FieldBinding Bind(Component& c, std::string_view path, int channels) {
  std::string why;
  auto binding = FieldBinding::Find(c.Type(), path, &why);
  if (!binding) throw std::invalid_argument("cannot tween " + why);
  if (binding.count != channels)
    throw std::invalid_argument("cannot tween " + std::string(c.Type().Name()) + "." + std::string(path) +
                                ": it has " + std::to_string(binding.count) + " channels");
  return binding;
}

}  // namespace

// No Ref guards these functions: whatever they capture must stay valid for as long as the tween
// may call them.
Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return Make(
      TweenKind::Lerp, nullptr, 1, &end, duration, [get = std::move(get)](float* v) { v[0] = get(); },
      [set = std::move(set)](const float* v) { set(v[0]); });
}
// Make walks on from &end.x as an array, which relies on glm keeping a vector's components side by
// side.
Tween Tweens::To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
                 float duration) {
  return Make(
      TweenKind::Lerp, nullptr, 2, &end.x, duration,
      [get = std::move(get)](float* v) {
        auto q = get();
        v[0] = q.x, v[1] = q.y;
      },
      [set = std::move(set)](const float* v) { set({v[0], v[1]}); });
}
Tween Tweens::To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
                 float duration) {
  return Make(
      TweenKind::Lerp, nullptr, 3, &end.x, duration,
      [get = std::move(get)](float* v) {
        auto q = get();
        v[0] = q.x, v[1] = q.y, v[2] = q.z;
      },
      [set = std::move(set)](const float* v) { set({v[0], v[1], v[2]}); });
}
// Passing &end.r needs Color to hold r, g, b and a as consecutive floats in that order.
Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
  return Make(
      TweenKind::Lerp, nullptr, 4, &end.r, duration,
      [get = std::move(get)](float* v) {
        auto q = get();
        v[0] = q.r, v[1] = q.g, v[2] = q.b, v[3] = q.a;
      },
      [set = std::move(set)](const float* v) { set({v[0], v[1], v[2], v[3]}); });
}

// The getter answers the fixed `from`, so the start value doesn't depend on anything outside the
// tween.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  return Make(
      TweenKind::Lerp, nullptr, 1, &to, duration, [from](float* v) { v[0] = from; },
      [onValue = std::move(onValue)](const float* v) { onValue(v[0]); });
}

// A sequence has parts in place of channels, so it has no end value, getter or setter to give to
// Make.
Tween Tweens::Sequence() {
  return TweenSystem::Get().New(TweenKind::Sequence);
}

// Both functions stay empty, and calling an empty std::function throws, so code that evaluates a
// tween must test them first. `none` only gives Make its one float to copy.
Tween Tweens::Interval(float duration) {
  float none = 0;
  return Make(TweenKind::Lerp, nullptr, 1, &none, duration, nullptr, nullptr);
}

Tween Tweens::MoveLocal(Transform& t, glm::vec3 to, float duration) {
  return OnLocal(TweenKind::Lerp, t, Part::Position, 0, 3, &to.x, duration);
}
Tween Tweens::MoveLocalX(Transform& t, float to, float duration) {
  return OnLocal(TweenKind::Lerp, t, Part::Position, 0, 1, &to, duration);
}
Tween Tweens::MoveLocalY(Transform& t, float to, float duration) {
  return OnLocal(TweenKind::Lerp, t, Part::Position, 1, 1, &to, duration);
}
Tween Tweens::MoveLocalXY(Transform& t, glm::vec2 to, float duration) {
  return OnLocal(TweenKind::Lerp, t, Part::Position, 0, 2, &to.x, duration);
}
Tween Tweens::Move(Transform& t, glm::vec3 world, float duration) {
  return OnWorld(TweenKind::Lerp, t, 3, &world.x, duration);
}
Tween Tweens::MoveXY(Transform& t, glm::vec2 world, float duration) {
  return OnWorld(TweenKind::Lerp, t, 2, &world.x, duration);
}
Tween Tweens::Scale(Transform& t, glm::vec3 to, float duration) {
  return OnLocal(TweenKind::Lerp, t, Part::Scale, 0, 3, &to.x, duration);
}
// Scales z by the same factor as x and y.
Tween Tweens::Scale(Transform& t, float to, float duration) {
  return Scale(t, glm::vec3(to), duration);
}
Tween Tweens::ScaleX(Transform& t, float to, float duration) {
  return OnLocal(TweenKind::Lerp, t, Part::Scale, 0, 1, &to, duration);
}
Tween Tweens::ScaleY(Transform& t, float to, float duration) {
  return OnLocal(TweenKind::Lerp, t, Part::Scale, 1, 1, &to, duration);
}

namespace {
// The angle travels as a plain number of degrees; no wrapping to the shorter way round is done
// here.
Tween EulerZ(TweenKind kind, Transform& t, float degrees, float duration) {
  return OnTransform(
      kind, t, 1, &degrees, duration, [](Transform& p, float* v) { v[0] = p.LocalEulerZ(); },
      [](Transform& p, const float* v) { p.SetLocalEulerZ(v[0]); });
}
}  // namespace

Tween Tweens::RotateZ(Transform& t, float degrees, float duration) {
  return EulerZ(TweenKind::Lerp, t, degrees, duration);
}
// For a punch the end floats carry the offset to swing by, not a place to arrive at.
Tween Tweens::PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return WithShape(OnLocal(TweenKind::Punch, t, Part::Position, 0, 3, &punch.x, duration), vibrato,
                   elasticity, 0);
}
Tween Tweens::PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return WithShape(OnLocal(TweenKind::Punch, t, Part::Scale, 0, 3, &punch.x, duration), vibrato, elasticity,
                   0);
}
Tween Tweens::PunchRotationZ(Transform& t, float degrees, float duration, int vibrato, float elasticity) {
  return WithShape(EulerZ(TweenKind::Punch, t, degrees, duration), vibrato, elasticity, 0);
}
// Unlike a punch, the end floats here are the world position to land on.
Tween Tweens::Jump(Transform& t, glm::vec3 world, float power, int jumps, float duration) {
  return WithShape(OnWorld(TweenKind::Jump, t, 3, &world.x, duration), jumps, 1, power);
}

Tween Tweens::AnchorPos(RectTransform& r, glm::vec2 to, float duration) {
  return OnRect(r, &RectTransform::anchoredPosition, 0, 2, &to.x, duration);
}
Tween Tweens::AnchorPosX(RectTransform& r, float to, float duration) {
  return OnRect(r, &RectTransform::anchoredPosition, 0, 1, &to, duration);
}
Tween Tweens::AnchorPosY(RectTransform& r, float to, float duration) {
  return OnRect(r, &RectTransform::anchoredPosition, 1, 1, &to, duration);
}
Tween Tweens::SizeDelta(RectTransform& r, glm::vec2 to, float duration) {
  return OnRect(r, &RectTransform::sizeDelta, 0, 2, &to.x, duration);
}
Tween Tweens::SizeDeltaX(RectTransform& r, float to, float duration) {
  return OnRect(r, &RectTransform::sizeDelta, 0, 1, &to, duration);
}
Tween Tweens::SizeDeltaY(RectTransform& r, float to, float duration) {
  return OnRect(r, &RectTransform::sizeDelta, 1, 1, &to, duration);
}

Tween Tweens::Fade(Component& c, float alpha, float duration) {
  // A missing "alpha" is no error yet, so no reason is asked for. An "alpha" with more than one
  // channel is passed over too, and if "color.a" also fails, Bind's exception names that path.
  auto binding = FieldBinding::Find(c.Type(), "alpha");
  if (!binding || binding.count != 1) binding = Bind(c, "color.a", 1);
  return OnBinding(c, binding, 1, &alpha, duration);
}
Tween Tweens::ColorTo(Component& c, Color color, float duration) {
  return OnBinding(c, Bind(c, "color", 4), 4, &color.r, duration);
}
Tween Tweens::Field(Component& c, std::string_view field, float to, float duration) {
  return OnBinding(c, Bind(c, field, 1), 1, &to, duration);
}

int Tweens::Kill(const Entity& target, bool complete) {
  // The address is only compared, never followed. The parameter has already converted the object
  // to its Entity part, so the key is the same whichever derived type the caller holds.
  const void* key = &target;
  return TweenSystem::Get().KillWhere([key](const TweenCore& c) { return c.target == key; }, complete);
}
// A core's id defaults to -1, so KillId(-1) matches tweens that were never given one.
int Tweens::KillId(int id, bool complete) {
  return TweenSystem::Get().KillWhere([id](const TweenCore& c) { return c.id == id; }, complete);
}
int Tweens::KillAll(bool complete) {
  return TweenSystem::Get().KillWhere([](const TweenCore&) { return true; }, complete);
}
// Even a query goes through Get, so it too needs a running loop.
bool Tweens::IsTweening(const Entity& target) {
  const void* key = &target;
  return TweenSystem::Get().Any([key](const TweenCore& c) { return c.target == key; });
}
std::size_t Tweens::RunningCount() {
  return TweenSystem::Get().Running();
}

}  // namespace eng
