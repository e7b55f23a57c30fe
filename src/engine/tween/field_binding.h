// One authored field of a live object, reached by name through its type description, as float
// channels: "alpha", "color" (4 channels), "color.a", "sizeDelta.x". Writing runs the field's
// change hook, so animated fields redraw. Tweens fade through it; animation clips drive it.
#pragma once
#include <string>
#include <string_view>

#include "engine/reflect/type.h"

namespace eng {

struct FieldBinding {
  const FieldDesc* field = nullptr;
  int first = 0;  // first channel
  int count = 0;  // channels bound

  explicit operator bool() const { return field != nullptr; }
  float Get(Entity& owner, int channel) const;
  void Set(Entity& owner, int channel, float value) const;  // no change hook
  void Changed(Entity& owner) const;

  // Null binding when the type has no such animatable field; `why` then says what is wrong.
  static FieldBinding Find(const TypeDesc& type, std::string_view path, std::string* why = nullptr);
};

}  // namespace eng
