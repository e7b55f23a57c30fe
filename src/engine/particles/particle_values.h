// The authored values an emitter is made of: ranges picked at random per particle, a start colour
// chosen from one, two or several, a colour gradient and a size curve over a particle's life, timed
// bursts and the emission shape. In a template:
//   startSize: [0.2, 0.4]                       # or one number
//   startColor: {oneOf: ["#F4846F", "#FFD27A"]}  # or one colour, or {between: [a, b]}
//   colorOverLife: [{time: 0, color: "#FFFFFF"}, {time: 1, color: "#FFFFFF00"}]
//   sizeOverLife: [[0, 0.2], [0.3, 1], [1, 0]]  # (life, factor) points, smooth through them
//   bursts: [{time: 0, count: [20, 30], cycles: 2, interval: 0.2}]
//   shape: {type: Cone, radius: 0.3, angle: 25}
#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/device/random.h"
#include "engine/reflect/field_traits.h"
#include "engine/tween/curve.h"

namespace eng {

struct FloatRange {
  float min = 0, max = 0;
  float Pick(Random& random) const { return min == max ? min : random.Range(min, max); }
  static const FieldType& AsField();
};

struct ColorChoice {
  std::vector<Color> colors{Color::White()};
  bool between = false;  // a random mix of the first two, instead of one of them
  Color Pick(Random& random) const;
  static const FieldType& AsField();
};

struct GradientKey {
  float time = 0;
  Color color;
  static const FieldType& AsField();
};
using Gradient = std::vector<GradientKey>;  // by time; empty is white
Color Evaluate(const Gradient& gradient, float t);

// A factor over a particle's life (0..1); empty is 1.
struct LifeCurve {
  Curve curve;
  float Evaluate(float t) const { return curve.Empty() ? 1.0f : curve.Evaluate(t); }
  static const FieldType& AsField();
};

struct Burst {
  float time = 0;  // seconds into the emitter's cycle
  FloatRange count{10, 10};
  int cycles = 1;  // 0: again every interval until the cycle ends
  float interval = 0.1f;
  static const FieldType& AsField();
};

enum class ShapeType : std::uint8_t { Point, Circle, Cone, Box, Edge };

// Where particles start and which way they go, in the emitter's space (up is +y):
// Point all round from the centre; Circle out from the centre, from inside the radius (or on its rim
// with edgeOnly); Cone up from a base 2 x radius wide, spread by angle degrees either side; Box up
// from inside size; Edge up from a line `length` long. randomDirection sends any shape's all round.
struct EmitShape {
  ShapeType type = ShapeType::Cone;
  float radius = 0;
  float angle = 25;
  glm::vec2 size{1, 1};
  float length = 1;
  glm::vec2 offset{0, 0};
  bool edgeOnly = false;
  bool randomDirection = false;
  // A start position and a unit direction.
  void Sample(Random& random, glm::vec2& position, glm::vec2& direction) const;
  static const FieldType& AsField();
};

}  // namespace eng
