/*
 * Collects a frame's draw items and masks, then draws them once per camera with OpenGL ES 3.0.
 * BeginFrame empties the lists, Submit and AddMask fill them, Render turns them into batches, and
 * Present shows the result. Each pass culls and sorts the items, copies their geometry in world
 * space into one vertex and one index buffer, and merges neighbours that share texture, material
 * and mask. The Impl remembers what is bound in GL, so code that changes GL state must keep that
 * record in step.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstddef>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/gpu.h"

namespace eng {
namespace {

// Position takes 12 bytes, colour 4 and the two uv pairs 8 each. A change to Vertex needs matching
// attribute pointers in the constructor.
static_assert(sizeof(Vertex) == 32, "the vertex layout is what the GL buffers hold");

const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec2 a_uv2;
uniform mat4 u_viewProjection;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_uv2;
void main() {
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
  v_color = a_color;
  v_uv = a_uv;
  v_uv2 = a_uv2;
}
)";

// The version directive must come first in GLSL ES 3.0 source, so this text is placed before the
// shader's own body and that body must not repeat it.
const char* kFragmentPrelude = R"(#version 300 es
precision mediump float;
in vec4 v_color;
in vec2 v_uv;
in vec2 v_uv2;
uniform sampler2D _MainTex;
out vec4 o_color;
vec4 Premultiply(vec4 c) { return vec4(c.rgb * c.a, c.a); }
)";

// Mask shapes write the stencil where they cover and nothing else.
const char* kMaskFragment = R"(
void main() {
  vec4 c = texture(_MainTex, v_uv) * v_color;
  if (c.a <= 0.01) discard;
  o_color = c;
}
)";

// Returns 0 on failure, with the driver's log in error, cut to fit 2047 characters.
GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
  GLuint s = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// A linked shader with the uniforms that materials may set. An id of 0 marks one that failed to
// compile or link.
struct Program {
  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
    int unit;  // samplers
  };
  std::shared_ptr<Shader> shader;  // keeps the key alive
  GLuint id = 0;
  GLint viewProjection = -1;
  std::vector<Uniform> uniforms;
  std::uint64_t passSerial = 0;  // the pass whose matrix it holds
};

// Scales each channel by the tint: a red of 200 under a tint of 0.5 passes 100/255 to ToByte.
Color32 Multiply(Color32 c, const Color& t) {
  return {ToByte(c.r / 255.0f * t.r), ToByte(c.g / 255.0f * t.g), ToByte(c.b / 255.0f * t.b),
          ToByte(c.a / 255.0f * t.a)};
}

}  // namespace

struct Renderer::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::uint64_t generation = 0;
  LogicalScreen screen;
  FrameStats stats;

  std::vector<DrawItem> items;
  // A mask's id is its position in the list plus one, and 0 stands for no mask.
  struct Mask {
    DrawItem shape;
    MaskId parent;
  };
  std::vector<Mask> masks;

  // What one pass builds; kept from frame to frame so that a steady scene allocates nothing.
  struct Batch {
    // Both count indices, not vertices or triangles.
    std::uint32_t first, count;
    const Texture* texture;
    const Material* material;
    MaskId mask;
  };
  // Where a mask shape's indices lie in the pass numbered by pass; in a later pass the range is
  // stale and is written again.
  struct Range {
    std::uint32_t first = 0, count = 0;
    const Texture* texture = nullptr;
    std::uint64_t pass = 0;
  };
  std::vector<std::uint32_t> order;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  std::vector<Range> maskRanges;
  std::vector<MaskId> chain;
  std::vector<const Camera*> cameras;
  std::uint64_t passSerial = 0;

  GLuint vao = 0, vbo = 0, ibo = 0;
  std::size_t vboBytes = 0, iboBytes = 0;
  // boundProgram points into this map, which works because unordered_map keeps its elements in
  // place when it grows.
  std::unordered_map<const Shader*, Program> programs;
  Program maskProgram;
  // These fields mirror the GL state so that repeated binds are skipped. A null makes the next
  // bind go through.
  const Material* boundMaterial = nullptr;
  const Program* boundProgram = nullptr;
  const Texture* boundTexture = nullptr;
  MaskId boundMask = 0;
  glm::mat4 viewProjection{1};

  Program Link(std::shared_ptr<Shader> shader, const std::string& fragmentBody, const std::string& name) {
    Program p;
    p.shader = std::move(shader);
    std::string error;
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexSource, error);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, std::string(kFragmentPrelude) + fragmentBody, error) : 0;
    if (!vs || !fs) {
      LogError("shader \"{}\" does not compile: {}", name, error);
      if (vs) glDeleteShader(vs);
      return p;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // GL keeps attached shaders until the program is deleted, so they can be released here whether
    // or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[2048] = {};
      glGetProgramInfoLog(id, sizeof log, nullptr, log);
      LogError("shader \"{}\" does not link: {}", name, log);
      glDeleteProgram(id);
      return p;
    }
    p.id = id;
    p.viewProjection = glGetUniformLocation(id, "u_viewProjection");
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    // Unit 0 is kept for _MainTex, so a shader's other samplers take units 1, 2 and so on.
    int unit = 1;
    // glUniform1i acts on the program in use, so the new program must be current before its
    // sampler units are set.
    glUseProgram(id);
    for (GLint i = 0; i < count; ++i) {
      char uname[128];
      GLint size = 0;
      GLenum type = 0;
      glGetActiveUniform(id, static_cast<GLuint>(i), sizeof uname, nullptr, &size, &type, uname);
      std::string n = uname;
      // The matrix is set by UseProgram for each pass, not by materials.
      if (n == "u_viewProjection") continue;
      Program::Uniform u{n, glGetUniformLocation(id, uname), type, 0};
      if (type == GL_SAMPLER_2D) {
        u.unit = n == "_MainTex" ? 0 : unit++;
        glUniform1i(u.location, u.unit);
        if (u.unit == 0) continue;  // the draw's own texture
      }
      p.uniforms.push_back(std::move(u));
    }
    return p;
  }

  const Program& ProgramFor(const Material& material) {
    const Shader* key = material.GetShader().get();
    auto it = programs.find(key);
    if (it == programs.end()) {
      // A failed program is stored too, with id 0, so its source is compiled and its error logged
      // once and not on every draw.
      it = programs.emplace(key, Link(material.GetShader(), key->Source(), key->Name())).first;
    }
    if (!it->second.id) return ProgramFor(*Material::Default());
    return it->second;
  }

  void UseProgram(const Program& p) {
    if (boundProgram != &p) glUseProgram(p.id);
    boundProgram = &p;
    // Uniforms belong to the program, so each program needs the camera's matrix once per pass, on
    // its first use there.
    if (p.passSerial != passSerial) {
      glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
      const_cast<Program&>(p).passSerial = passSerial;
    }
  }

  // Sets every listed uniform, also those the material leaves unset. Materials that share a
  // program would otherwise see the values left by the one bound before.
  void BindMaterial(const Material& m) {
    const Program& p = ProgramFor(m);
    UseProgram(p);
    for (const auto& u : p.uniforms) {
      const Material::Property* prop = nullptr;
      for (const auto& candidate : m.Properties()) {
        if (candidate.name == u.name) prop = &candidate;
      }
      // Unset properties take neutral values: white colours and factors of one, nothing else.
      glm::vec4 v = prop ? prop->value
                         : (u.name == "_Tint" || u.name.starts_with("_Color") || u.name == "_Factor"
                                ? glm::vec4(1)
                                : (u.name == "_Amount" ? glm::vec4(1, 0, 0, 0) : glm::vec4(0)));
      switch (u.type) {
        case GL_FLOAT:
          glUniform1f(u.location, v.x);
          break;
        case GL_FLOAT_VEC2:
          glUniform2f(u.location, v.x, v.y);
          break;
        case GL_FLOAT_VEC3:
          glUniform3f(u.location, v.x, v.y, v.z);
          break;
        case GL_FLOAT_VEC4:
          glUniform4f(u.location, v.x, v.y, v.z, v.w);
          break;
        case GL_INT:
          glUniform1i(u.location, static_cast<GLint>(v.x));
          break;
        case GL_SAMPLER_2D: {
          Texture* t = prop && prop->texture ? prop->texture.get() : Texture::White().get();
          // BindTexture binds on whichever unit is active, so unit 0 must be active again
          // afterwards. Clearing boundTexture makes the next draw bind its own texture afresh.
          glActiveTexture(GL_TEXTURE0 + u.unit);
          t->Bind();
          glActiveTexture(GL_TEXTURE0);
          boundTexture = nullptr;
          break;
        }
        default:
          break;
      }
    }
    switch (m.Blend()) {
      case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Shaders output premultiplied colour, so the source factor is one; multiplying by alpha
        // again would darken soft edges.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case BlendMode::Additive:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        break;
      case BlendMode::Opaque:
        glDisable(GL_BLEND);
        break;
    }
    boundMaterial = &m;
  }

  void BindTexture(const Texture* t) {
    if (t == boundTexture) return;
    const_cast<Texture*>(t ? t : Texture::White().get())->Bind();
    boundTexture = t;
  }

  // Appends an item's geometry, transformed to world space and tinted.
  void Append(const DrawItem& item) {
    const Mesh& m = *item.mesh;
    // Mesh indices are local and 16 bits wide. Adding the base points them into the shared buffer:
    // with 100 vertices already there, index 3 becomes 103. The shared indices are 32 bits wide,
    // so a pass can hold more than 65536 vertices.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const bool white = item.tint == Color{};
    for (const Vertex& v : m.vertices) {
      Vertex& out = vertices.emplace_back(v);
      out.position = glm::vec3(item.transform * glm::vec4(v.position, 1.0f));
      if (!white) out.color = Multiply(v.color, item.tint);
    }
    for (std::uint16_t i : m.indices) indices.push_back(base + i);
  }

  // Appends a mask's shape to the pass's geometry, its parents first. The serial check makes it
  // happen once per pass however many items use the mask.
  void EmitMask(MaskId id) {
    if (id == 0 || id > masks.size()) return;
    Range& r = maskRanges[id - 1];
    if (r.pass == passSerial) return;
    // Ends at a root because AddMask accepts only parents that were added earlier.
    EmitMask(masks[id - 1].parent);
    const DrawItem& shape = masks[id - 1].shape;
    r.first = static_cast<std::uint32_t>(indices.size());
    if (shape.mesh) Append(shape);
    r.count = static_cast<std::uint32_t>(indices.size()) - r.first;
    r.texture = shape.texture ? shape.texture : Texture::White().get();
    r.pass = passSerial;
  }

  // Prepares the stencil so that the following draws land only inside the mask and all its
  // parents. Mask 0 turns the test off.
  void ApplyMask(MaskId id) {
    if (id == boundMask) return;
    boundMask = id;
    if (id == 0) {
      glDisable(GL_STENCIL_TEST);
      return;
    }
    // The chain runs from the mask up to its root; the loop below reads it backwards, so the root
    // is drawn first.
    chain.clear();
    for (MaskId m = id; m != 0 && m <= masks.size(); m = masks[m - 1].parent) chain.push_back(m);
    glEnable(GL_STENCIL_TEST);
    // glClear obeys the stencil write mask, which the previous mask left at 0, so writing must be
    // enabled before the clear.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    UseProgram(maskProgram);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    for (std::size_t level = 0; level < chain.size(); ++level) {
      const Range& r = maskRanges[chain[chain.size() - 1 - level] - 1];
      // A level marks only pixels where all outer levels passed. With a mask inside a parent, the
      // parent raises 0 to 1 and the child raises 1 to 2 where both cover. Overlapping triangles
      // of one shape count once, since the raised pixel no longer equals the level.
      glStencilFunc(GL_EQUAL, static_cast<GLint>(level), 0xFF);
      BindTexture(r.texture);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.count), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<std::uintptr_t>(r.first) * 4));
      ++stats.drawCalls;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Items pass where every level was counted, so at 2 for a chain of two. The stencil is then
    // locked, so drawing items cannot alter the mask.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(chain.size()), 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0);
    boundMaterial = nullptr;  // the mask program replaced the material's
  }

  void Upload() {
    // The index buffer binding is part of the vertex array's state, so the array is bound before
    // the buffers.
    glBindVertexArray(vao);
    const std::size_t vb = vertices.size() * sizeof(Vertex), ib = indices.size() * sizeof(std::uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    if (vb > vboBytes) {
      // Growth at least doubles the buffer: from 1000 bytes, a need of 1200 gives 2000 and a need
      // of 5000 gives 5000. It does not shrink.
      vboBytes = std::max(vb, vboBytes * 2);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboBytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vb), vertices.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    if (ib > iboBytes) {
      iboBytes = std::max(ib, iboBytes * 2);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboBytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ib), indices.data());
  }

  // One camera's (or one immediate draw's) worth of items: sort, merge, upload once, draw.
  void Pass(const std::vector<DrawItem>& list, std::uint32_t cullingMask, const glm::mat4& vp,
            bool useMasks) {
    // A new serial outdates every program's matrix and every mask range at once. Both start at 0
    // and the first pass is 1, so fresh entries count as outdated too.
    ++passSerial;
    viewProjection = vp;
    order.clear();
    for (std::uint32_t i = 0; i < list.size(); ++i) {
      const DrawItem& it = list[i];
      // The layer is wrapped to 0..31 to keep the shift defined, so layer 33 is tested as layer 1.
      if (it.mesh && !it.mesh->Empty() && (cullingMask >> (it.layer & 31) & 1u)) order.push_back(i);
    }
    // Depth testing is off, so this order alone decides what covers what. Among equals, a larger z
    // is drawn earlier and ends up behind. The index comes last because std::sort is not stable;
    // it keeps ties in the order submitted.
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
      const DrawItem &x = list[a], &y = list[b];
      if (x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
      if (x.order != y.order) return x.order < y.order;
      if (x.subOrder != y.subOrder) return x.subOrder < y.subOrder;
      if (x.transform[3].z != y.transform[3].z) return x.transform[3].z > y.transform[3].z;
      return a < b;
    });
    vertices.clear();
    indices.clear();
    batches.clear();
    // Resized before the loop, since EmitMask holds a reference into this vector while it calls
    // itself.
    if (maskRanges.size() < masks.size()) maskRanges.resize(masks.size());
    for (std::uint32_t i : order) {
      const DrawItem& it = list[i];
      const Material* material = it.material ? it.material : Material::Default().get();
      const Texture* texture = it.texture ? it.texture : Texture::White().get();
      // An id beyond this frame's masks draws the item unmasked.
      MaskId mask = useMasks && it.mask <= masks.size() ? it.mask : 0;
      // The mask's shape must go in before first is taken, or its triangles would be drawn as part
      // of the item.
      if (mask) EmitMask(mask);
      const auto first = static_cast<std::uint32_t>(indices.size());
      Append(it);
      const auto count = static_cast<std::uint32_t>(indices.size()) - first;
      Batch* last = batches.empty() ? nullptr : &batches.back();
      // A batch is one unbroken run of indices, so it grows only with the item drawn right after
      // it. Three sprites with textures A, B, A make three batches, while A, A, B make two.
      if (last && last->texture == texture && last->material == material && last->mask == mask &&
          last->first + last->count == first) {
        last->count += count;
      } else {
        batches.push_back({first, count, texture, material, mask});
      }
      ++stats.items;
    }
    // Counts add up over all passes since BeginFrame, so an item seen by two cameras counts twice.
    // Mask vertices are included.
    stats.vertices += static_cast<int>(vertices.size());
    if (batches.empty()) return;
    Upload();
    // Properties and bindings may have changed since the last pass; RenderTarget::Framebuffer, for
    // one, binds a texture itself.
    boundMaterial = nullptr;
    boundTexture = nullptr;
    boundMask = 0;
    glDisable(GL_STENCIL_TEST);
    for (const Batch& b : batches) {
      // The mask goes first, because drawing its shapes replaces the program and texture that the
      // next two lines then restore.
      ApplyMask(b.mask);
      if (b.material != boundMaterial) BindMaterial(*b.material);
      BindTexture(b.texture);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<std::uintptr_t>(b.first) * 4));
      ++stats.drawCalls;
      ++stats.batches;
    }
    ApplyMask(0);
  }
};

Renderer::Renderer(const WindowOptions& options) : _impl(std::make_unique<Impl>()) {
  if (gpu::Generation()) throw std::logic_error("only one renderer can be open at a time");
  auto& d = *_impl;
  // Hints and GL attributes take effect when set ahead of what they govern: this one before video
  // starts, the attributes before the window and context exist.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  // Masks count nesting levels in the stencil, and 8 bits hold up to 255.
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  d.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height, flags);
  if (!d.window) {
    // The error text is copied first, as the cleanup calls may replace it.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open the window: " + why);
  }
  d.context = SDL_GL_CreateContext(d.window);
  if (!d.context) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(d.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot make an OpenGL ES 3.0 context: " + why);
  }
  // A shown window waits for the display's refresh on each swap; a hidden one runs without
  // waiting.
  SDL_GL_SetSwapInterval(options.hidden ? 0 : 1);
  d.generation = gpu::NewGeneration();
  // From here on RequireContext passes, and GL objects made now are tied to this context.
  gpu::SetGeneration(d.generation);

  glGenVertexArrays(1, &d.vao);
  glGenBuffers(1, &d.vbo);
  glGenBuffers(1, &d.ibo);
  glBindVertexArray(d.vao);
  glBindBuffer(GL_ARRAY_BUFFER, d.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.ibo);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  // Normalised, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv2)));
  d.maskProgram = d.Link(nullptr, kMaskFragment, "mask");
  if (!d.maskProgram.id) throw std::runtime_error("the renderer's own shaders do not compile");
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  BeginFrame();
}

Renderer::~Renderer() {
  auto& d = *_impl;
  for (auto& [key, p] : d.programs) {
    if (p.id) glDeleteProgram(p.id);
  }
  glDeleteProgram(d.maskProgram.id);
  glDeleteBuffers(1, &d.vbo);
  glDeleteBuffers(1, &d.ibo);
  glDeleteVertexArrays(1, &d.vao);
  // GL objects are deleted while the context still exists. With the generation at 0, render
  // targets destroyed later skip their GL calls.
  gpu::SetGeneration(0);
  SDL_GL_DeleteContext(d.context);
  SDL_DestroyWindow(d.window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const LogicalScreen& Renderer::Screen() const {
  return _impl->screen;
}

std::string Renderer::Description() const {
  auto str = [](GLenum e) {
    const auto* s = reinterpret_cast<const char*>(glGetString(e));
    return std::string(s ? s : "?");
  };
  return str(GL_VERSION) + " (" + str(GL_RENDERER) + ", " + str(GL_VENDOR) + ")";
}

// Drops the last frame's items, masks and counts, and reads the drawable size again, so a resized
// window takes effect here.
void Renderer::BeginFrame() {
  auto& d = *_impl;
  d.items.clear();
  d.masks.clear();
  d.stats = {};
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(d.window, &w, &h);
  d.screen.windowWidth = w;
  d.screen.windowHeight = h;
}

// The item is copied, but its geometry is read in Render, so the mesh, material and texture it
// refers to must last until then.
void Renderer::Submit(const DrawItem& item) {
  _impl->items.push_back(item);
}

MaskId Renderer::AddMask(const DrawItem& shape, MaskId parent) {
  auto& d = *_impl;
  // Ids run from 1 to 65535. Masks are dropped by BeginFrame, so an id is good for one frame.
  if (d.masks.size() >= 0xFFFF) throw std::length_error("too many masks in one frame");
  // A parent that has not been added yet is replaced by 0, which also rules out loops in the
  // chain.
  d.masks.push_back({shape, parent <= d.masks.size() ? parent : MaskId{0}});
  return static_cast<MaskId>(d.masks.size());
}

void Renderer::Render(std::span<const Camera* const> cameras) {
  auto& d = *_impl;
  d.cameras.assign(cameras.begin(), cameras.end());
  // Insertion sort: stable, and a handful of cameras needs nothing more.
  for (std::size_t i = 1; i < d.cameras.size(); ++i) {
    for (std::size_t j = i; j > 0 && d.cameras[j]->order < d.cameras[j - 1]->order; --j) {
      std::swap(d.cameras[j], d.cameras[j - 1]);
    }
  }
  bool screenCleared = false;
  for (const Camera* cam : d.cameras) {
    LogicalScreen::Rect view{0, 0, 0, 0};
    if (cam->target) {
      glBindFramebuffer(GL_FRAMEBUFFER, cam->target->Framebuffer());
      view = {0, 0, cam->target->Width(), cam->target->Height()};
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      // The first camera that draws to the window clears all of it to black, including the bars
      // around the viewport. Later cameras draw over what is there unless they have a clear
      // colour.
      if (!screenCleared) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glStencilMask(0xFF);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        screenCleared = true;
      }
      view = d.screen.Viewport();
    }
    glViewport(view.x, view.y, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);
    // glClear ignores the viewport, so the scissor is what keeps a camera's clear, and the stencil
    // clears of its masks, inside its own area.
    glScissor(view.x, view.y, view.width, view.height);
    if (cam->clear) {
      const Color& c = *cam->clear;
      // The buffer holds premultiplied colour, so (1, 0, 0, 0.5) clears to (0.5, 0, 0, 0.5).
      glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
      glStencilMask(0xFF);
      glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    d.Pass(d.items, cam->cullingMask, cam->ViewProjection(), true);
  }
  glDisable(GL_SCISSOR_TEST);
}

// Draws one item into a target at once, leaving the frame's submitted items and masks as they are.
// The item's layer and mask have no effect here.
void Renderer::DrawNow(RenderTarget& target, const glm::mat4& viewProjection, const DrawItem& item,
                       bool clear) {
  auto& d = *_impl;
  glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
  glViewport(0, 0, target.Width(), target.Height());
  glDisable(GL_SCISSOR_TEST);
  if (clear) {
    glClearColor(0, 0, 0, 0);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  // Kept between calls so that its storage is reused.
  static thread_local std::vector<DrawItem> one;
  one.assign(1, item);
  d.Pass(one, ~0u, viewProjection, false);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Present() {
  SDL_GL_SwapWindow(_impl->window);
}

void Renderer::Finish() {
  glFinish();
}

const FrameStats& Renderer::Stats() const {
  return _impl->stats;
}

namespace {

// Copies a rectangle of the bound framebuffer into an Image. Opaque reads set alpha to 255; the
// others turn premultiplied colour back into straight alpha.
Image ReadBack(int x, int y, int w, int h, bool opaque) {
  Image image(w, h);
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) {
      const std::uint8_t* p = &rows[(static_cast<std::size_t>(r) * w + c) * 4];
      unsigned a = p[3];
      Color32 out;
      if (opaque) {
        out = {p[0], p[1], p[2], 255};
      } else {
        auto un = [a](unsigned v) {
          // Half of the alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) /
          // 128 = 128. The cap is needed because additive drawing can leave colour above alpha,
          // and alpha 0 gives 0.
          return static_cast<std::uint8_t>(a ? std::min(255u, (v * 255 + a / 2) / a) : 0);
        };
        out = {un(p[0]), un(p[1]), un(p[2]), static_cast<std::uint8_t>(a)};
      }
      // GL returns the bottom row first and Image keeps the top row first, so row 0 goes to h - 1.
      image.Set(c, h - 1 - r, out);
    }
  }
  return image;
}

}  // namespace

// Reads just the viewport, without the bars. Call it before Present, since the back buffer's
// content is undefined after a swap.
Image Renderer::ReadScreen() {
  auto v = _impl->screen.Viewport();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ReadBack(v.x, v.y, v.width, v.height, true);
}

Image Renderer::ReadPixels(RenderTarget& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
  Image image = ReadBack(0, 0, target.Width(), target.Height(), false);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return image;
}

}  // namespace eng
