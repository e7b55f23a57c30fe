/*
 * Tests world points against the masks around an object and builds the quad of a rectangle mask.
 * PassesMasks climbs from the object to the root and gives up at the first live mask whose
 * rectangle misses the point.
 */
#include "engine/ui/mask.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/tree_query.h"

namespace eng {
namespace {
const RegisterType<Mask> mask;
const RegisterType<RectMask> rectMask;
}  // namespace

bool InsideRect(const Object& o, glm::vec2 world) {
  auto* rect = dynamic_cast<const RectTransform*>(&o.GetTransform());
  // An object without a rectangle has no outside, so it refuses no point.
  if (!rect) return true;
  glm::vec2 local(rect->WorldToLocal() * glm::vec4(world, 0, 1));
  return rect->LocalRect().Contains(local);
}

void Mask::Describe(TypeBuilder<Mask>& t) {
  t.Base<Component>().Field<&Mask::showMaskGraphic>("showMaskGraphic");
}

void RectMask::Describe(TypeBuilder<RectMask>& t) {
  t.Base<Component>();
}

Mesh& RectMask::Shape() {
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  // Cleared first so that repeated calls do not pile up quads; without a rectangle the shape stays
  // empty.
  _shape.Clear();
  if (rect) {
    eng::Rect r = rect->LocalRect();
    _shape.AddQuad(r.min, r.max, {0, 0}, {1, 1});
  }
  return _shape;
}

bool PassesMasks(const Object& object, glm::vec2 world) {
  for (const Object* o = &object; o; o = o->Parent()) {
    bool masks = LiveOn<Mask>(*o) || LiveOn<RectMask>(*o);
    if (masks && !InsideRect(*o, world)) return false;
  }
  return true;
}

}  // namespace eng
