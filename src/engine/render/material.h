// Materials: a shader, a blend mode and named properties set from code. Draws merge into one call only
// when they share a material object, so share one wherever the properties are the same.
//
// Shaders are a fragment stage over a fixed vertex stage. The fragment source starts after this prelude:
//   in vec4 v_color; in vec2 v_uv; in vec2 v_uv2;   // straight vertex colour times the draw's tint
//   uniform sampler2D _MainTex;                     // premultiplied texels
//   out vec4 o_color;                               // premultiplied result
//   vec4 Premultiply(vec4 c);
// and declares its own uniforms (float, vec2, vec4 or sampler2D) by the names the material sets.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/render/texture.h"

namespace eng {

enum class BlendMode : std::uint8_t { Alpha, Additive, Opaque };

class Shader {
 public:
  // The built-in shaders, by name:
  //   "Sprite"   texture x vertex colour x _Tint (colour, default white)
  //   "Gradient" Sprite x mix(_ColorA, _ColorB, v_uv2.y) (colours; bottom to top when uv2.y runs 0 to 1)
  //   "GreyOut"  Sprite, its colour moved towards its grey by _Amount (0..1) and scaled by _Factor (1)
  // Unknown names throw std::invalid_argument naming the shader.
  static std::shared_ptr<Shader> Find(const std::string& name);
  // Adds a shader of the game's own; compiled on first use (a compile error is logged, naming it, and the
  // draws fall back to "Sprite").
  static std::shared_ptr<Shader> Register(const std::string& name, std::string fragmentSource);

  Shader(std::string name, std::string fragmentSource)
      : _name(std::move(name)), _source(std::move(fragmentSource)) {}
  const std::string& Name() const { return _name; }
  const std::string& Source() const { return _source; }

 private:
  std::string _name, _source;
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
 public:
  explicit Material(std::shared_ptr<Shader> shader, BlendMode blend = BlendMode::Alpha);
  static std::shared_ptr<Material> Make(const std::string& shader, BlendMode blend = BlendMode::Alpha) {
    return std::make_shared<Material>(Shader::Find(shader), blend);
  }
  // The shared "Sprite" material with alpha blending, and its additive twin.
  static const std::shared_ptr<Material>& Default();
  static const std::shared_ptr<Material>& Additive();
  // The shared materials by name: "Sprite" (Default), "Additive", and "GreyOut" (wholly grey); null
  // for any other name.
  static MaterialPtr Shared(std::string_view name);

  const std::shared_ptr<Shader>& GetShader() const { return _shader; }
  BlendMode Blend() const { return _blend; }

  void SetFloat(const std::string& name, float v) { Set(name, glm::vec4(v, 0, 0, 0), 1); }
  void SetVector(const std::string& name, glm::vec4 v) { Set(name, v, 4); }
  void SetColor(const std::string& name, Color c) { Set(name, glm::vec4(c.r, c.g, c.b, c.a), 4); }
  void SetTexture(const std::string& name, TexturePtr texture);
  float GetFloat(const std::string& name, float otherwise = 0) const;
  glm::vec4 GetVector(const std::string& name, glm::vec4 otherwise = {}) const;

  struct Property {
    std::string name;
    glm::vec4 value{0};
    int components = 0;  // 1 float, 4 vec4/colour, 0 texture
    TexturePtr texture;
  };
  const std::vector<Property>& Properties() const { return _properties; }
  std::uint32_t Id() const { return _id; }

 private:
  void Set(const std::string& name, glm::vec4 v, int components);

  std::shared_ptr<Shader> _shader;
  BlendMode _blend;
  std::vector<Property> _properties;
  std::uint32_t _id;
};

}  // namespace eng
