/*
 * Turns authored nodes into numbers, colours, enumerators and text, and reports a wrong form
 * through the ReadContext with a message saying what was expected. The field types at the end wrap
 * these conversions as untyped read and copy functions, which cast the field pointer back to its
 * real type.
 */
#include "engine/reflect/field_traits.h"

#include <fmt/format.h>

namespace eng::detail {

// On failure out keeps its earlier value, so callers set a default first.
void ReadNumber(const Node& node, double& out, ReadContext& context) {
  if (!node.IsNumber()) return context.Fail(node, "expected a number");
  out = node.AsFloat();
}

// out must have room for count floats. A wrong length leaves it untouched, while a single bad
// entry is reported and stored as 0.
void ReadFloats(const Node& node, float* out, int count, ReadContext& context) {
  if (node.GetKind() != Node::Kind::List || static_cast<int>(node.Size()) != count)
    return context.Fail(node, fmt::format("expected a list of {} numbers", count));
  for (int i = 0; i < count; ++i) {
    double v = 0;
    ReadNumber(*node.At(i), v, context);
    out[i] = static_cast<float>(v);
  }
}

void ReadColor(const Node& node, Color& out, ReadContext& context) {
  if (node.GetKind() == Node::Kind::String) {
    if (auto c = Color::FromHex(node.AsString())) {
      out = *c;
      return;
    }
  } else if (node.GetKind() == Node::Kind::List && (node.Size() == 3 || node.Size() == 4)) {
    // Alpha starts at 1, so [1, 0.5, 0] is opaque.
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < node.Size(); ++i) v[i] = static_cast<float>(node.At(i)->AsFloat());
    out = {v[0], v[1], v[2], v[3]};
    return;
  }
  // Text that is not a valid hex colour ends up here too, and out is left unchanged.
  context.Fail(node, "expected a colour such as \"#F4846F\"");
}

// Names match exactly, including case. For SimulationSpace, "local" is reported as unknown with
// "Local, World" listed as known.
bool ReadEnum(const Node& node, const std::vector<std::pair<std::string, std::int64_t>>& names,
              std::int64_t& out, ReadContext& context) {
  if (node.GetKind() == Node::Kind::String) {
    auto name = node.AsString();
    for (auto& [n, v] : names)
      if (n == name) {
        out = v;
        return true;
      }
    std::string known;
    for (auto& [n, v] : names) known += (known.empty() ? "" : ", ") + n;
    context.Fail(node, fmt::format("unknown enumerator \"{}\" (known: {})", name, known));
    return false;
  }
  context.Fail(node, "expected an enumerator name");
  return false;
}

}  // namespace eng::detail

namespace eng {

const FieldType& FieldTraits<std::string>::Get() {
  static const FieldType type{"string",
                              [](const Node& node, void* f, ReadContext& c) {
                                // Numbers are accepted as well, so unquoted digits can serve as
                                // text.
                                if (node.GetKind() != Node::Kind::String && !node.IsNumber())
                                  return c.Fail(node, "expected text");
                                *static_cast<std::string*>(f) = node.AsString();
                              },
                              [](const void* from, void* to, const CopyContext&) {
                                *static_cast<std::string*>(to) = *static_cast<const std::string*>(from);
                              }};
  return type;
}

// The 4 is the channel count for the two accessors after it, which read and write one channel by
// index, 0 being r. They step from r in memory, so Color must keep its four floats adjacent with r
// first.
const FieldType& FieldTraits<Color>::Get() {
  static const FieldType type{
      "Color",
      [](const Node& node, void* f, ReadContext& c) { detail::ReadColor(node, *static_cast<Color*>(f), c); },
      [](const void* from, void* to, const CopyContext&) {
        *static_cast<Color*>(to) = *static_cast<const Color*>(from);
      },
      4,
      [](const void* f, int ch) { return (&static_cast<const Color*>(f)->r)[ch]; },
      [](void* f, int ch, float v) { (&static_cast<Color*>(f)->r)[ch] = v; }};
  return type;
}

}  // namespace eng
