/*
 * Draws the random values an emitter needs and reads its settings from authored nodes. Pick,
 * Evaluate and Sample serve spawning and meshing and take their randomness from the caller's
 * generator, so a seeded generator repeats their results. The Read functions check a node's form,
 * fill the field behind an untyped pointer and report mistakes through the ReadContext. Each
 * AsField ties a type to its reader and copier, or lists its members for the struct reader.
 */
#include "engine/particles/particle_values.h"

#include <cmath>
#include <numbers>

#include "engine/reflect/struct_fields.h"

namespace eng {

// A single colour takes nothing from the generator, while several take one draw. The size checks
// come first, so the mix can count on two entries.
Color ColorChoice::Pick(Random& random) const {
  if (colors.empty()) return Color::White();
  if (colors.size() == 1) return colors[0];
  if (between) return Lerp(colors[0], colors[1], random.Value());
  return colors[static_cast<std::size_t>(random.Range(0, static_cast<int>(colors.size())))];
}

// Keys must be in time order, since the scan stops at the first one at or after t. Outside the
// keys the end colours hold. Two keys at one time make a hard step: with red and blue both at 0.5,
// t = 0.5 is still red and anything later starts from blue.
Color Evaluate(const Gradient& gradient, float t) {
  if (gradient.empty()) return Color::White();
  if (t <= gradient.front().time) return gradient.front().color;
  for (std::size_t i = 1; i < gradient.size(); ++i) {
    const GradientKey &a = gradient[i - 1], &b = gradient[i];
    if (t <= b.time)
      return b.time > a.time ? Lerp(a.color, b.color, (t - a.time) / (b.time - a.time)) : b.color;
  }
  return gradient.back().color;
}

// Starts from the centre facing up, and each shape overrides only what differs. All of it is in
// the emitter's space; Spawn converts it for world particles.
void EmitShape::Sample(Random& random, glm::vec2& position, glm::vec2& direction) const {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  auto around = [&] {
    const float a = random.Value() * kTurn;
    return glm::vec2(std::cos(a), std::sin(a));
  };
  direction = {0, 1};
  position = {0, 0};
  switch (type) {
    case ShapeType::Point:
      direction = around();
      break;
    case ShapeType::Circle: {
      direction = around();
      // sqrt spreads them evenly over the disc instead of bunching them at the centre.
      const float r = edgeOnly ? radius : radius * std::sqrt(random.Value());
      position = direction * r;
      break;
    }
    case ShapeType::Cone: {
      position.x = random.Range(-radius, radius);
      const float a = glm::radians(random.Range(-angle, angle));
      // Zero is straight up and positive angles lean left: 25 degrees gives about (-0.42, 0.91).
      direction = {-std::sin(a), std::cos(a)};
      break;
    }
    case ShapeType::Box:
      // Size is the full extent, hence the half: size (4, 2) gives x from -2 to 2 and y from -1 to
      // 1.
      position = {random.Range(-size.x, size.x) * 0.5f, random.Range(-size.y, size.y) * 0.5f};
      break;
    case ShapeType::Edge:
      position.x = random.Range(-length, length) * 0.5f;
      break;
  }
  // Comes after the shape so that only the direction is replaced; a circle's start position still
  // follows its first draw.
  if (randomDirection) direction = around();
  position += offset;
}

namespace {

const RegisterEnum<ShapeType> shapeTypes({{"Point", ShapeType::Point},
                                          {"Circle", ShapeType::Circle},
                                          {"Cone", ShapeType::Cone},
                                          {"Box", ShapeType::Box},
                                          {"Edge", ShapeType::Edge}});

// Both pointers must point to a T, which holds as long as each field type below names the same
// type here as its reader casts to.
template <typename T>
void CopyPlain(const void* from, void* to, const CopyContext&) {
  *static_cast<T*>(to) = *static_cast<const T*>(from);
}

// A node that is not a number is reported and read as 0.
float Number(const Node& node, ReadContext& c) {
  double v = 0;
  detail::ReadNumber(node, v, c);
  return static_cast<float>(v);
}

// A lone number fills both ends, and Pick then returns it without a random draw. Equal ends are
// accepted in a pair too; [0.4, 0.2] is reported.
void ReadRange(const Node& node, void* field, ReadContext& c) {
  auto& range = *static_cast<FloatRange*>(field);
  if (node.IsNumber()) {
    range.min = range.max = Number(node, c);
  } else if (node.GetKind() == Node::Kind::List && node.Size() == 2) {
    range.min = Number(*node.At(0), c);
    range.max = Number(*node.At(1), c);
    if (range.max < range.min) c.Fail(node, "the range's second number is below its first");
  } else {
    c.Fail(node, "expected a number or [min, max]");
  }
}

void ReadColors(const Node& list, std::vector<Color>& out, ReadContext& c) {
  if (list.GetKind() != Node::Kind::List || list.Size() == 0)
    return c.Fail(list, "expected a list of colours");
  out.resize(list.Size());
  for (std::size_t i = 0; i < out.size(); ++i) detail::ReadColor(*list.At(i), out[i], c);
}

// Anything but a map is read as one colour, so [1, 0, 0] is red and not a list of three choices;
// several colours need the oneOf or between key.
void ReadChoice(const Node& node, void* field, ReadContext& c) {
  auto& choice = *static_cast<ColorChoice*>(field);
  if (node.GetKind() != Node::Kind::Map) {
    choice.colors.resize(1);
    // Reset explicitly, as the field may already hold a mix.
    choice.between = false;
    return detail::ReadColor(node, choice.colors[0], c);
  }
  const auto keys = node.Keys();
  if (keys.size() != 1 || (keys[0] != "oneOf" && keys[0] != "between"))
    return c.Fail(node, "expected a colour, {oneOf: [colours]} or {between: [colour, colour]}");
  choice.between = keys[0] == "between";
  const auto list = node.Get(keys[0]);
  ReadColors(*list, choice.colors, c);
  // Pick mixes only the first two colours, so a third would be silently ignored if it were not
  // reported here.
  if (choice.between && choice.colors.size() != 2) c.Fail(*list, "between takes two colours");
}

// A plain number becomes a curve with a single point at life 0. In a list, life must strictly
// increase, so [[0, 0.2], [0, 1]] is reported at its second point.
void ReadLifeCurve(const Node& node, void* field, ReadContext& c) {
  auto& curve = *static_cast<LifeCurve*>(field);
  if (node.IsNumber()) {
    curve.curve = Curve::Through({{0.0f, Number(node, c)}});
    return;
  }
  if (node.GetKind() != Node::Kind::List || node.Size() == 0)
    return c.Fail(node, "expected a number or a list of [life, value] points");
  std::vector<std::pair<float, float>> points;
  for (std::size_t i = 0; i < node.Size(); ++i) {
    const auto point = node.At(i);
    if (point->GetKind() != Node::Kind::List || point->Size() != 2) {
      c.Fail(*point, "expected [life, value]");
      continue;
    }
    const float t = Number(*point->At(0), c);
    if (!points.empty() && t <= points.back().first) c.Fail(*point, "points go forward in life");
    points.emplace_back(t, Number(*point->At(1), c));
  }
  curve.curve = Curve::Through(points);
}

}  // namespace

// The local static is built on first use, so other static initialisers can ask for it in any
// order, and the reference stays valid until the program's statics are destroyed.
const FieldType& FloatRange::AsField() {
  static const FieldType type{"range", ReadRange, CopyPlain<FloatRange>};
  return type;
}

const FieldType& ColorChoice::AsField() {
  static const FieldType type{"colour choice", ReadChoice, CopyPlain<ColorChoice>};
  return type;
}

const FieldType& LifeCurve::AsField() {
  static const FieldType type{"curve over life", ReadLifeCurve, CopyPlain<LifeCurve>};
  return type;
}

const FieldType& GradientKey::AsField() {
  return StructFieldType<GradientKey>(
      "GradientKey", {ENG_STRUCT_MEMBER(GradientKey, time), ENG_STRUCT_MEMBER(GradientKey, color)});
}

const FieldType& Burst::AsField() {
  return StructFieldType<Burst>("Burst",
                                {ENG_STRUCT_MEMBER(Burst, time), ENG_STRUCT_MEMBER(Burst, count),
                                 ENG_STRUCT_MEMBER(Burst, cycles), ENG_STRUCT_MEMBER(Burst, interval)});
}

// Members are listed by hand: one added to EmitShape stays unknown to this field type until it is
// listed here.
const FieldType& EmitShape::AsField() {
  return StructFieldType<EmitShape>(
      "EmitShape", {ENG_STRUCT_MEMBER(EmitShape, type), ENG_STRUCT_MEMBER(EmitShape, radius),
                    ENG_STRUCT_MEMBER(EmitShape, angle), ENG_STRUCT_MEMBER(EmitShape, size),
                    ENG_STRUCT_MEMBER(EmitShape, length), ENG_STRUCT_MEMBER(EmitShape, offset),
                    ENG_STRUCT_MEMBER(EmitShape, edgeOnly), ENG_STRUCT_MEMBER(EmitShape, randomDirection)});
}

}  // namespace eng
