// Draws a mesh that another component of the same object fills: that component implements IMeshSource
// and calls MeshRenderer::SetDirty when its geometry changes; the mesh is refilled in the layout phase.
// Without a source it draws the mesh given to SetMesh (shared, read again whenever it is set).
#pragma once
#include <memory>

#include "engine/render/renderer_component.h"

namespace eng {

class IMeshSource {
 public:
  virtual ~IMeshSource() = default;
  // Fill `mesh` (cleared first) in the object's local space.
  virtual void FillMesh(Mesh& mesh) = 0;
};

class MeshRenderer final : public RendererComponent {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& t);

  const TexturePtr& GetTexture() const { return _texture; }
  void SetTexture(TexturePtr texture) { _texture = std::move(texture); }
  void SetMesh(std::shared_ptr<const Mesh> mesh);

 protected:
  void Rebuild(Mesh& mesh) override;
  const Texture* DrawTexture() const override { return _texture.get(); }

 private:
  TexturePtr _texture;
  std::shared_ptr<const Mesh> _given;
};

}  // namespace eng
