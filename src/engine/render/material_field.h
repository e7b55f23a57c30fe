// Authored material fields. A template names a shared material ("Sprite", "Additive", "GreyOut") or
// describes one of its own:
//   material: {shader: Gradient, blend: Alpha, _ColorA: "#FFE9A8", _ColorB: "#F4846F"}
// where every other key is a property: a number sets a float, a colour or four numbers a vector.
// Copies of an object share its authored material; code that changes a property per object makes its own.
#pragma once
#include "engine/reflect/field_traits.h"
#include "engine/render/material.h"

namespace eng {

template <>
struct FieldTraits<MaterialPtr> {
  static const FieldType& Get();
};

}  // namespace eng
