/*
 * Holds the number of the current GL context and builds the framebuffers of off-screen targets
 * against it. A target makes its GL objects on the first Framebuffer call and makes them again
 * when the number has changed.
 */
#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/gpu.h"

namespace eng {
namespace gpu {
namespace {
// Zero means that no context is open. The last number just grows, so a new context does not get
// the number of a closed one.
std::uint64_t current = 0, last = 0;
}
std::uint64_t Generation() {
  return current;
}
void SetGeneration(std::uint64_t generation) {
  current = generation;
}
std::uint64_t NewGeneration() {
  return ++last;
}
void RequireContext(const char* what) {
  if (!current) throw std::logic_error(std::string(what) + " needs the renderer's window to be open");
}
}  // namespace gpu

RenderTarget::RenderTarget(int width, int height)
    : _width(width), _height(height), _texture(Texture::Create(width, height)) {}

RenderTarget::~RenderTarget() {
  // GL names mean something only in the context that made them. After a change the same number
  // could belong to another object, so nothing is deleted then.
  if (_fbo && _glGeneration == gpu::Generation()) {
    GLuint fbo = _fbo, rb = _depthStencil;
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(1, &rb);
  }
}

std::uint32_t RenderTarget::Framebuffer() {
  gpu::RequireContext("RenderTarget");
  if (_fbo && _glGeneration == gpu::Generation()) return _fbo;
  GLuint tex = 0, fbo = 0, rb = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The texture object takes over the new GL name, so drawing with it samples what was rendered
  // into this target.
  _texture->AdoptGpu(tex);
  _texture->Bind();  // sampler state
  glGenRenderbuffers(1, &rb);
  glBindRenderbuffer(GL_RENDERBUFFER, rb);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rb);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("render target " + std::to_string(_width) + " x " + std::to_string(_height) +
                             " is incomplete (status " + std::to_string(status) + ")");
  }
  _fbo = fbo, _depthStencil = rb, _glGeneration = gpu::Generation();
  return _fbo;
}

}  // namespace eng
