/*
 * Keeps a graphic's mesh, material and hit area up to date through dirty marks, and lists the
 * graphics that are alive. Setters and changes to described fields only set marks; Rebuild later
 * runs the matching update for each. OnEnable adds the graphic to the list and marks everything,
 * and OnDisable takes it out. A MeshEffect holds no mesh here: it marks the graphic or text beside
 * it.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/material_field.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"

namespace eng {
namespace {
std::vector<Graphic*>& LiveGraphics() {
  static std::vector<Graphic*> live;
  return live;
}
const RegisterType<Graphic> registered;
const RegisterType<MeshEffect> effect;
}  // namespace

void Graphic::Describe(TypeBuilder<Graphic>& t) {
  t.Base<Component>()
      .Field<&Graphic::_color>("color")
      .OnChange<&Graphic::SetVerticesDirty>()
      .Field<&Graphic::_material>("material")
      .OnChange<&Graphic::SetMaterialDirty>()
      .Field<&Graphic::raycastTarget>("raycastTarget");
}

void Graphic::SetColor(const Color& color) {
  // An equal colour returns early, so setting the same value every frame costs no mesh rebuild.
  if (_color == color) return;
  _color = color;
  SetVerticesDirty();
}

void Graphic::SetMaterial(MaterialPtr material) {
  if (_material == material) return;
  _material = std::move(material);
  SetMaterialDirty();
}

RectTransform& Graphic::Rect() const {
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  if (!rect)
    throw std::logic_error(std::string(Type().Name()) + " on " + GetObject().Path() +
                           " needs a UI object (a RectTransform)");
  return *rect;
}

Canvas* Graphic::GetCanvas() const {
  return Canvas::Of(GetObject());
}

void Graphic::SetAllDirty() {
  _verticesDirty = _materialDirty = _raycastDirty = true;
}

// Uses the cast rather than Rect(), which throws: without a RectTransform the answer is simply no
// hit.
bool Graphic::HitTest(glm::vec2 local) const {
  auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
  return rect && rect->LocalRect().Contains(local);
}

Color32 Graphic::VertexColor() const {
  return ToColor32(_color);
}

void Graphic::Rebuild() {
  // Qualified because the member function Rect hides the type of that name inside the class.
  eng::Rect now = Rect().LocalRect();
  if (now.min != _lastRect.min || now.max != _lastRect.max) {
    _lastRect = now;
    _verticesDirty = _raycastDirty = true;
  }
  if (_verticesDirty) {
    // Cleared before the update, so a mark made while it runs survives; one for the material or
    // hit area is still served in this call.
    _verticesDirty = false;
    UpdateGeometry();
  }
  if (_materialDirty) {
    _materialDirty = false;
    UpdateMaterial();
  }
  if (_raycastDirty) {
    _raycastDirty = false;
    UpdateHitArea();
  }
}

void Graphic::UpdateGeometry() {
  _mesh.Clear();
  OnPopulateMesh(_mesh);
  ApplyMeshEffects(GetObject(), _mesh);
}

void MeshEffect::Describe(TypeBuilder<MeshEffect>& t) {
  t.Base<Component>();
}

void MeshEffect::SetDirty() {
  if (auto* g = GetObject().Get<Graphic>()) g->SetVerticesDirty();
  if (auto* t = GetObject().Get<Text>()) t->SetDirty();
}

void Graphic::OnPopulateMesh(Mesh& mesh) {
  eng::Rect r = Rect().LocalRect();
  mesh.AddQuad(r.min, r.max, {0, 0}, {1, 1}, VertexColor());
}

void Graphic::OnEnable() {
  // Off a UI object it has no rectangle to fill: said as it comes alive, then left out of the work.
  if (!dynamic_cast<RectTransform*>(&GetTransform())) {
    LogError("{} on {} needs a UI object (a RectTransform); it draws nothing", Type().Name(),
             GetObject().Path());
    // Not listed, so OnDisable later finds nothing to erase, which std::erase accepts.
    return;
  }
  LiveGraphics().push_back(this);
  SetAllDirty();
}

void Graphic::OnDisable() {
  std::erase(LiveGraphics(), this);
}

const std::vector<Graphic*>& Graphic::Live() {
  return LiveGraphics();
}

}  // namespace eng
