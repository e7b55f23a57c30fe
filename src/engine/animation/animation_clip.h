// An animation clip: curves over time for properties of objects below the animated one, sprite
// swaps, and events that call a component's method by name. Authored as YAML (content/animation/),
// packaged by the bake, and read by the same code in both places:
//
//   length: 1            # seconds; default: the last key's time
//   loop: true
//   curves:
//     - {path: Body, component: Transform, property: scale.y, keys: [[0, 1], [0.5, 1.2], [1, 1]]}
//     - {component: Image, property: color.a, keys: [[0, 0], [0.2, 1]], interpolation: linear}
//   sprites:
//     - {path: Eyes, component: SpriteRenderer, property: sprite, keys: [[0, cats/eyes_open], [0.9,
//     cats/eyes_shut]]}
//   events:
//     - {time: 0.5, method: Emit, text: Hit}
//
// `path` is from the animated object ("" or absent: itself); a key is [time, value] or [time, value,
// in slope, out slope]; interpolation is smooth (default), linear or step. A Transform also takes
// "rotation.z" in degrees.
#pragma once
#include <string>
#include <vector>

#include "engine/reflect/field_type.h"
#include "engine/reflect/type.h"
#include "engine/tween/curve.h"

namespace eng {

struct ClipCurve {
  std::string path, component, property;
  Curve curve;
};

struct ClipSprites {
  std::string path, component, property;
  std::vector<std::pair<float, std::string>> keys;  // by time
};

struct ClipEvent {
  float time = 0;
  std::string method;
  MethodArg arg;
};

struct AnimationClip {
  std::string address;
  float length = 0;
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<ClipSprites> sprites;
  std::vector<ClipEvent> events;  // by time
};

// Faults go to the context (with the node, so with file and line); sprite addresses are checked
// as "asset address" names.
AnimationClip ReadClip(const Node& root, std::string address, ReadContext& context);

// Whether `property` names something a clip can drive on that type; `why` says what is wrong.
bool CanAnimate(const TypeDesc& type, const std::string& property, bool sprite, std::string* why);
// The registered types that have a method of that name (an event calls it on each such component).
bool AnyTypeHasMethod(const std::string& method);

}  // namespace eng
