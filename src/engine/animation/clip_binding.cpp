/*
 * Resolves a clip's curves and sprite tracks against an object once, in the constructor, so that
 * Sample only has to evaluate and write. Targets are held by Ref and looked at again on each
 * Sample, which skips those that are gone. The curves and the clip itself are held by plain
 * pointer, so the clip must outlive the binding and stay unchanged. FireEvents is static and uses
 * none of this: it looks methods up by name on each call.
 */
#include "engine/animation/clip_binding.h"

#include "engine/core/log.h"
#include "engine/render/sprite_field.h"
#include "engine/scene/loop.h"
#include "engine/scene/transform.h"

namespace eng {
namespace {

Component* FindTarget(Object& root, const std::string& path, const std::string& component,
                      const AnimationClip& clip) {
  Object* object = path.empty() || path == "." ? &root : root.Find(path);
  const TypeDesc* type = TypeDesc::Find(component);
  // IsA lets a clip name a base type; the first matching component in the object's order is taken.
  if (object && type)
    for (auto& c : object->Components())
      if (c->Type().IsA(*type)) return c.get();
  LogWarning("clip {} on {}: no {} at \"{}\"", clip.address, root.Path(), component, path);
  return nullptr;
}

}  // namespace

ClipBinding::ClipBinding(const AnimationClip& clip, Object& root) : _clip(&clip) {
  for (auto& curve : clip.curves) {
    Component* target = FindTarget(root, curve.path, curve.component, clip);
    if (!target) continue;
    Bound bound{Ref<Component>(target), {}, false, &curve.curve};
    // Rotation goes through the Transform's Euler setter, so such a curve keeps an empty field
    // binding and Sample must test eulerZ before it touches the field. Other properties must
    // resolve to exactly one number.
    if (dynamic_cast<Transform*>(target) && (curve.property == "rotation.z" || curve.property == "rotation"))
      bound.eulerZ = true;
    else if (!(bound.field = FieldBinding::Find(target->Type(), curve.property)) || bound.field.count != 1) {
      LogWarning("clip {}: {} has no single number \"{}\"", clip.address, target->Type().Name(),
                 curve.property);
      continue;
    }
    _curves.push_back(std::move(bound));
  }
  for (auto& track : clip.sprites) {
    Component* target = FindTarget(root, track.path, track.component, clip);
    if (!target) continue;
    const FieldDesc* field = target->Type().FindField(track.property);
    // Sample casts the field's address to SpritePtr, and this test is what makes that cast valid.
    if (!field || field->type != &FieldTraits<SpritePtr>::Get()) continue;
    BoundSprites bound{Ref<Component>(target), field, {}};
    SpriteAtlas* atlas = SharedSprites();
    for (auto& [time, address] : track.keys)
      bound.keys.emplace_back(time, atlas ? atlas->Find(address) : nullptr);
    _sprites.push_back(std::move(bound));
  }
}

void ClipBinding::Sample(float time) {
  for (auto& b : _curves) {
    Component* target = b.target.Get();
    if (!target) continue;
    float v = b.curve->Evaluate(time);
    if (b.eulerZ) {
      static_cast<Transform*>(target)->SetLocalEulerZ(v);
      continue;
    }
    // A value that holds is not written again: its change hook would rebuild what did not change.
    if (b.field.Get(*target, 0) == v) continue;
    b.field.Set(*target, 0, v);
    b.field.Changed(*target);
  }
  for (auto& s : _sprites) {
    Component* target = s.target.Get();
    if (!target || s.keys.empty()) continue;
    // Sprites step rather than blend. With keys at 0, 0.2 and 0.4, time 0.3 shows the one at 0.2;
    // a time before the first key shows the first. The last match wins, so the keys must be in
    // time order.
    const SpritePtr* shown = &s.keys.front().second;
    for (auto& [t, sprite] : s.keys)
      if (t <= time) shown = &sprite;
    auto& field = *static_cast<SpritePtr*>(s.field->address(target));
    if (field == *shown) continue;
    field = *shown;
    if (s.field->changed) s.field->changed(target);
  }
}

void ClipBinding::FireEvents(const AnimationClip& clip, float from, float to, Object& root) {
  for (auto& event : clip.events) {
    // From 0.5 to 1.0 an event at 0.5 is passed over and one at 1.0 fires, so back-to-back calls
    // fire it once. An event at 0 needs a from below 0. The break relies on events sorted by time.
    if (event.time <= from) continue;
    if (event.time > to) break;
    bool heard = false;
    // A copy of the list: a method may add or remove components.
    auto components = root.Components();
    for (auto& c : components) {
      const MethodDesc* method = c->Type().FindMethod(event.method);
      // An earlier method in this loop may have destroyed this component.
      if (!method || c->IsDestroyed()) continue;
      heard = true;
      Loop::Guard(c.get(), "animation event", [&] { method->invoke(c.get(), event.arg); });
    }
    if (!heard)
      LogError("clip {} on {}: no component has a method \"{}\"", clip.address, root.Path(), event.method);
  }
}

}  // namespace eng
