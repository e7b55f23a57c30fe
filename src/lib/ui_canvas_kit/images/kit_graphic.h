// The base of the kit's graphics: a rebuild rents a pooled MeshBuilder, has the graphic fill it, lets
// the mesh modifiers beside it edit it, and copies it into the drawn mesh. A graphic that sets up no
// channel draws nothing and its modifiers are not asked. The canvas rebuilds a graphic only when it
// was marked or resized, never every frame.
#pragma once
#include "engine/ui/graphic.h"
#include "lib/ui_canvas_kit/images/mesh_builder.h"

namespace zintra {

class KitGraphic : public eng::Graphic {
 public:
  static void Describe(eng::TypeBuilder<KitGraphic>& t);
  // How many times the geometry was built: what the benchmark and the tests watch.
  std::uint32_t Rebuilds() const { return _rebuilds; }

 protected:
  // Fills `builder` (every channel not set up) in local units around the rect's pivot.
  virtual void Populate(MeshBuilder& builder) = 0;
  void UpdateGeometry() override;
  // The rectangle in local units: x min, y min, width, height.
  glm::vec4 LocalRect() const;

 private:
  std::uint32_t _rebuilds = 0;
};

}  // namespace zintra
