/*
 * Keeps the registry of shaders by name and the property lists of materials. Making a material by
 * shader name looks the shader up here, and the material then shares ownership of it. The shared
 * materials are made on first request and live until the program ends. Nothing here touches GL:
 * the source stays text until a renderer compiles it.
 */
#include "engine/render/material.h"

#include <atomic>
#include <map>
#include <stdexcept>

namespace eng {
namespace {

std::atomic<std::uint32_t> nextMaterialId{1};

// Filled on first use, so it works even when called while other sources' static objects are being
// set up.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Shaders() {
  static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders = [] {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> s;
    auto add = [&](const char* name, const char* source) {
      s[name] = std::make_shared<Shader>(name, source);
    };
    add("Sprite",
        "uniform vec4 _Tint;\n"
        "void main() { o_color = texture(_MainTex, v_uv) * Premultiply(v_color * _Tint); }\n");
    add("Gradient",
        "uniform vec4 _Tint; uniform vec4 _ColorA; uniform vec4 _ColorB;\n"
        "void main() {\n"
        "  vec4 g = mix(_ColorA, _ColorB, clamp(v_uv2.y, 0.0, 1.0));\n"
        "  o_color = texture(_MainTex, v_uv) * Premultiply(v_color * _Tint * g);\n"
        "}\n");
    // The grey is computed from premultiplied colour and alpha is left alone, so the result is
    // still premultiplied.
    add("GreyOut",
        "uniform vec4 _Tint; uniform float _Amount; uniform float _Factor;\n"
        "void main() {\n"
        "  vec4 c = texture(_MainTex, v_uv) * Premultiply(v_color * _Tint);\n"
        "  float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));\n"
        "  o_color = vec4(mix(c.rgb, vec3(grey), _Amount) * _Factor, c.a);\n"
        "}\n");
    return s;
  }();
  return shaders;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  auto& s = Shaders();
  auto it = s.find(name);
  if (it == s.end()) throw std::invalid_argument("unknown shader \"" + name + "\"");
  return it->second;
}

std::shared_ptr<Shader> Shader::Register(const std::string& name, std::string fragmentSource) {
  auto shader = std::make_shared<Shader>(name, std::move(fragmentSource));
  // An existing name is replaced. Materials made earlier keep the old shader through their own
  // pointer; later Find calls get the new one.
  Shaders()[name] = shader;
  return shader;
}

Material::Material(std::shared_ptr<Shader> shader, BlendMode blend)
    : _shader(std::move(shader)), _blend(blend), _id(nextMaterialId++) {
  if (!_shader) throw std::invalid_argument("a material needs a shader");
}

const std::shared_ptr<Material>& Material::Default() {
  static const auto m = Make("Sprite");
  return m;
}

const std::shared_ptr<Material>& Material::Additive() {
  static const auto m = Make("Sprite", BlendMode::Additive);
  return m;
}

MaterialPtr Material::Shared(std::string_view name) {
  if (name == "Sprite") return Default();
  if (name == "Additive") return Additive();
  if (name == "GreyOut") {
    static const auto m = [] {
      auto made = Make("GreyOut");
      made->SetFloat("_Amount", 1);
      made->SetFloat("_Factor", 1);
      return made;
    }();
    return m;
  }
  return nullptr;
}

// Holds one entry per name: setting a name again overwrites its value in place, and a new name
// goes to the end.
void Material::Set(const std::string& name, glm::vec4 v, int components) {
  for (auto& p : _properties) {
    if (p.name == name) {
      p.value = v, p.components = components;
      return;
    }
  }
  _properties.push_back({name, v, components, nullptr});
}

void Material::SetTexture(const std::string& name, TexturePtr texture) {
  for (auto& p : _properties) {
    if (p.name == name) {
      // Zero components mark the entry as a texture, so GetFloat and GetVector return their
      // fallback for this name from now on.
      p.texture = std::move(texture), p.components = 0;
      return;
    }
  }
  _properties.push_back({name, {}, 0, std::move(texture)});
}

float Material::GetFloat(const std::string& name, float otherwise) const {
  for (const auto& p : _properties) {
    // A float sits in x, with the other parts zero. For a vector property this returns its first
    // part.
    if (p.name == name && p.components > 0) return p.value.x;
  }
  return otherwise;
}

glm::vec4 Material::GetVector(const std::string& name, glm::vec4 otherwise) const {
  for (const auto& p : _properties) {
    if (p.name == name && p.components > 0) return p.value;
  }
  return otherwise;
}

}  // namespace eng
