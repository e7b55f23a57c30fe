/*
 * Turns an authored node tree into an AnimationClip and tells the ReadContext about faults.
 * ReadClip hands each list entry to ReadCurve, ReadSprites or ReadEvent, which build a local value
 * and append it at the end, so an entry refused halfway leaves nothing behind. When the context's
 * Fail returns, reading goes on with the next entry and one pass can report several faults; when
 * it throws, reading ends at the first. Sorting the events and working out the length come last,
 * since they need the lists complete.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/authored.h"

#include <algorithm>

#include "engine/render/sprite_field.h"
#include "engine/scene/transform.h"
#include "engine/tween/field_binding.h"

namespace eng {
namespace {
using authored::Text;

// On a fault `out` is left as it was, so a caller's default or derived value survives a bad
// number.
bool Number(const Node& node, float& out, ReadContext& c) {
  if (!node.IsNumber()) {
    c.Fail(node, "expected a number");
    return false;
  }
  out = static_cast<float>(node.AsFloat());
  return true;
}

// The target of a curve: its path, a known component type and a property it has.
bool ReadTarget(const Node& entry, std::string& path, std::string& component, std::string& property,
                bool sprite, ReadContext& c) {
  // The kind is checked before the texts are read, so the lookups below work on a map.
  if (entry.GetKind() != Node::Kind::Map) {
    c.Fail(entry, "expected a map with component, property and keys");
    return false;
  }
  path = Text(entry, "path");
  component = Text(entry, "component");
  property = Text(entry, "property");
  const TypeDesc* type = TypeDesc::Find(component);
  // The fault is put on the component's own node when there is one, otherwise on the whole entry,
  // so that it still has a place to point to.
  auto at = entry.Get("component");
  if (!type) {
    c.Fail(at ? *at : entry, "unknown component \"" + component + "\"");
    return false;
  }
  std::string why;
  if (!CanAnimate(*type, property, sprite, &why)) {
    auto p = entry.Get("property");
    c.Fail(p ? *p : entry, why);
    return false;
  }
  return true;
}

void ReadCurve(const Node& entry, AnimationClip& clip, ReadContext& c) {
  ClipCurve curve;
  if (!ReadTarget(entry, curve.path, curve.component, curve.property, false, c)) return;
  std::string mode = Text(entry, "interpolation");
  // An absent interpolation reads as empty and means smooth. The dereference below relies on that:
  // a mode that is not empty came from a node that exists.
  if (!mode.empty() && mode != "smooth" && mode != "linear" && mode != "step") {
    c.Fail(*entry.Get("interpolation"), "interpolation is smooth, linear or step, not \"" + mode + "\"");
    return;
  }
  auto keys = entry.Get("keys");
  if (!keys || keys->GetKind() != Node::Kind::List || keys->Size() == 0) {
    c.Fail(keys ? *keys : entry, "expected keys: a list of [time, value]");
    return;
  }
  std::vector<CurveKey> out;
  bool slopes = false;
  for (std::size_t i = 0; i < keys->Size(); ++i) {
    auto key = keys->At(i);
    if (key->GetKind() != Node::Kind::List || (key->Size() != 2 && key->Size() != 4)) {
      c.Fail(*key, "a key is [time, value] or [time, value, in slope, out slope]");
      return;
    }
    CurveKey k;
    if (!Number(*key->At(0), k.time, c) || !Number(*key->At(1), k.value, c)) return;
    // Two and four element keys may be mixed in one curve; a short key keeps the default slopes of
    // CurveKey.
    if (key->Size() == 4) {
      slopes = true;
      if (!Number(*key->At(2), k.inSlope, c) || !Number(*key->At(3), k.outSlope, c)) return;
    }
    k.step = mode == "step";
    // Only a step back in time is refused. Keys at 0, 0.5, 0.5 pass, which gives two values at one
    // moment; 0, 0.5, 0.4 does not.
    if (!out.empty() && k.time < out.back().time) {
      c.Fail(*key, "keys go in order of time");
      return;
    }
    out.push_back(k);
  }
  // One key with slopes is enough to take the whole curve as authored, and "linear" then has no
  // effect. Without slopes, Curve::Through gets bare points and works out the shape between them.
  if (slopes || mode == "step") {
    curve.curve = Curve(std::move(out));
  } else {
    std::vector<std::pair<float, float>> points;
    for (auto& k : out) points.emplace_back(k.time, k.value);
    curve.curve = Curve::Through(points, mode == "linear");
  }
  clip.curves.push_back(std::move(curve));
}

void ReadSprites(const Node& entry, AnimationClip& clip, ReadContext& c) {
  ClipSprites track;
  if (!ReadTarget(entry, track.path, track.component, track.property, true, c)) return;
  auto keys = entry.Get("keys");
  // An empty list has to be refused here: ReadClip later takes the last key of each track without
  // asking whether there is one.
  if (!keys || keys->GetKind() != Node::Kind::List || keys->Size() == 0) {
    c.Fail(keys ? *keys : entry, "expected keys: a list of [time, sprite address]");
    return;
  }
  for (std::size_t i = 0; i < keys->Size(); ++i) {
    auto key = keys->At(i);
    if (key->GetKind() != Node::Kind::List || key->Size() != 2 ||
        key->At(1)->GetKind() != Node::Kind::String) {
      c.Fail(*key, "a sprite key is [time, sprite address]");
      return;
    }
    float time = 0;
    if (!Number(*key->At(0), time, c)) return;
    if (!track.keys.empty() && time < track.keys.back().first) {
      c.Fail(*key, "keys go in order of time");
      return;
    }
    std::string address = key->At(1)->AsString();
    // The result of the name check is not looked at: unless the context throws, the key is kept
    // and the remaining keys are read too.
    c.CheckName(*key->At(1), "asset address", address);
    track.keys.emplace_back(time, std::move(address));
  }
  clip.sprites.push_back(std::move(track));
}

void ReadEvent(const Node& entry, AnimationClip& clip, ReadContext& c) {
  ClipEvent event;
  auto time = entry.Get("time");
  auto method = entry.Get("method");
  if (entry.GetKind() != Node::Kind::Map || !time || !method || method->GetKind() != Node::Kind::String) {
    c.Fail(entry, "an event is {time, method} with an optional number or text");
    return;
  }
  if (!Number(*time, event.time, c)) return;
  event.method = method->AsString();
  // The clip does not know which figure it will play on, so the name is checked against every
  // registered type. One that passes may still match no component of a given object.
  if (!AnyTypeHasMethod(event.method)) {
    c.Fail(*method, "no component has a method named \"" + event.method + "\"");
    return;
  }
  // A bad number is reported but does not drop the event, which keeps its default number.
  if (auto n = entry.Get("number")) Number(*n, event.arg.number, c);
  event.arg.text = Text(entry, "text");
  clip.events.push_back(std::move(event));
}

// An absent list is no fault, since each part of a clip is optional; a value of another kind is.
template <typename F>
void EachOf(const Node& root, std::string_view key, ReadContext& c, F read) {
  auto list = root.Get(key);
  if (!list) return;
  if (list->GetKind() != Node::Kind::List) return c.Fail(*list, "expected a list");
  for (std::size_t i = 0; i < list->Size(); ++i) read(*list->At(i));
}

}  // namespace

// `why` may be null when the caller wants only the answer.
bool CanAnimate(const TypeDesc& type, const std::string& property, bool sprite, std::string* why) {
  if (sprite) {
    const FieldDesc* f = type.FindField(property);
    // Field types are compared by the address of their descriptor, so the field must be exactly a
    // SpritePtr.
    if (f && f->type == &FieldTraits<SpritePtr>::Get()) return true;
    if (why) *why = std::string(type.Name()) + " has no sprite field \"" + property + "\"";
    return false;
  }
  // Rotation is accepted before FieldBinding is asked, for Transform and types derived from it.
  if (type.IsA(TypeOf<Transform>()) && (property == "rotation.z" || property == "rotation")) return true;
  return static_cast<bool>(FieldBinding::Find(type, property, why));
}

bool AnyTypeHasMethod(const std::string& method) {
  auto all = TypeDesc::All();
  return std::any_of(all.begin(), all.end(),
                     [&](const TypeDesc* t) { return t->FindMethod(method) != nullptr; });
}

AnimationClip ReadClip(const Node& root, std::string address, ReadContext& c) {
  AnimationClip clip;
  clip.address = std::move(address);
  if (root.GetKind() != Node::Kind::Map) {
    c.Fail(root, "a clip is a map with length, loop, curves, sprites and events");
    return clip;
  }
  authored::CheckKeys(root, {"length", "loop", "curves", "sprites", "events"}, "a clip", c);
  EachOf(root, "curves", c, [&](const Node& n) { ReadCurve(n, clip, c); });
  EachOf(root, "sprites", c, [&](const Node& n) { ReadSprites(n, clip, c); });
  EachOf(root, "events", c, [&](const Node& n) { ReadEvent(n, clip, c); });
  // By time, events at one time in their authored order.
  auto& events = clip.events;
  // An insertion sort that swaps only on a strictly earlier time, which keeps equal times in
  // order: A at 0.5, B at 0.2, C at 0.5 becomes B, A, C.
  for (std::size_t i = 1; i < events.size(); ++i)
    for (std::size_t j = i; j > 0 && events[j].time < events[j - 1].time; --j)
      std::swap(events[j], events[j - 1]);
  // The default length is the latest moment of any kind: curves ending at 1, a sprite key at 0.9
  // and an event at 1.2 give 1.2.
  float last = 0;
  for (auto& curve : clip.curves) last = std::max(last, curve.curve.EndTime());
  for (auto& track : clip.sprites) last = std::max(last, track.keys.back().first);
  for (auto& event : clip.events) last = std::max(last, event.time);
  clip.length = last;
  // An authored length replaces the derived one even when it is shorter than the last key.
  if (auto n = root.Get("length")) Number(*n, clip.length, c);
  if (auto n = root.Get("loop")) {
    if (n->GetKind() == Node::Kind::Bool)
      clip.loop = n->AsBool();
    else
      c.Fail(*n, "expected true or false");
  }
  return clip;
}

}  // namespace eng
