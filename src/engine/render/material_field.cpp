/*
 * Reads a material field from an authored node: null clears it, a string picks a shared material,
 * and a map builds a new one. Errors are reported through the read context.
 */
#include "engine/render/material_field.h"

#include <stdexcept>

#include "engine/reflect/node.h"

namespace eng {
namespace {

void ReadMaterial(const Node& node, void* field, ReadContext& c) {
  auto& material = *static_cast<MaterialPtr*>(field);
  if (node.IsNull()) return void(material = nullptr);
  if (node.GetKind() == Node::Kind::String) {
    material = Material::Shared(node.AsString());
    // The field has already been set to null here, unlike the failures below, which leave its old
    // value.
    if (!material) c.Fail(node, "no shared material \"" + node.AsString() + "\" (Sprite, Additive, GreyOut)");
    return;
  }
  if (node.GetKind() != Node::Kind::Map) return c.Fail(node, "expected a material name or {shader: ...}");
  auto shaderNode = node.Get("shader");
  if (!shaderNode || shaderNode->GetKind() != Node::Kind::String)
    return c.Fail(node, "a material names its shader");
  std::shared_ptr<Shader> shader;
  try {
    shader = Shader::Find(shaderNode->AsString());
  } catch (const std::invalid_argument& e) {
    return c.Fail(*shaderNode, e.what());
  }
  BlendMode blend = BlendMode::Alpha;
  if (auto b = node.Get("blend")) {
    std::int64_t v = 0;
    // The numbers must match the order of BlendMode, because the result is cast straight to it.
    if (!detail::ReadEnum(*b, {{"Alpha", 0}, {"Additive", 1}, {"Opaque", 2}}, v, c)) return;
    blend = static_cast<BlendMode>(v);
  }
  // Built apart and assigned at the end, so an early return never leaves a half-read material in
  // the field.
  auto made = std::make_shared<Material>(std::move(shader), blend);
  for (const std::string& key : node.Keys()) {
    if (key == "shader" || key == "blend") continue;
    auto value = node.Get(key);
    // With _Amount: 0.5 this sets a float; a non-number is read as a colour.
    if (value->IsNumber()) {
      made->SetFloat(key, static_cast<float>(value->AsFloat()));
    } else {
      Color colour;
      detail::ReadColor(*value, colour, c);
      made->SetColor(key, colour);
    }
  }
  material = std::move(made);
}

}  // namespace

const FieldType& FieldTraits<MaterialPtr>::Get() {
  static const FieldType type{"material", ReadMaterial, [](const void* from, void* to, const CopyContext&) {
                                *static_cast<MaterialPtr*>(to) = *static_cast<const MaterialPtr*>(from);
                              }};
  return type;
}

}  // namespace eng
