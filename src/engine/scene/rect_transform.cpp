/*
 * Works out a UI object's rectangle and local matrix from its anchors and its parent's rectangle,
 * recursing up the parents on each request; only the world matrix built from them is cached.
 */
#include "engine/scene/rect_transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace eng {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
  t.Base<Transform>()
      .Field<&RectTransform::anchorMin>("anchorMin")
      .OnChange<&RectTransform::SetDirty>()
      .Field<&RectTransform::anchorMax>("anchorMax")
      .OnChange<&RectTransform::SetDirty>()
      .Field<&RectTransform::pivot>("pivot")
      .OnChange<&RectTransform::SetDirty>()
      .Field<&RectTransform::anchoredPosition>("anchoredPosition")
      .OnChange<&RectTransform::SetDirty>()
      .Field<&RectTransform::sizeDelta>("sizeDelta")
      .OnChange<&RectTransform::SetDirty>();
}

namespace {
const RegisterType<RectTransform> registered;
}

Rect RectTransform::ParentRect() const {
  auto* parent = Parent();
  if (auto* rect = dynamic_cast<RectTransform*>(parent)) return rect->LocalRect();
  return {};  // a canvas root: anchors collapse onto the origin
}

Rect RectTransform::LocalRect() const {
  Rect parent = ParentRect();
  // With anchors at 0 and 1, a parent 200 wide and a sizeDelta of -20, the width is 180; a pivot
  // of 0.5 then puts the edges at -90 and 90.
  glm::vec2 size = (anchorMax - anchorMin) * parent.Size() + sizeDelta;
  glm::vec2 min = -pivot * size;
  return {min, min + size};
}

void RectTransform::SetSize(glm::vec2 size) {
  Rect parent = ParentRect();
  // Solves LocalRect's sum for sizeDelta: under that same stretched setup, a requested width of
  // 150 stores -50.
  sizeDelta = size - (anchorMax - anchorMin) * parent.Size();
  SetDirty();
}

glm::mat4 RectTransform::LocalMatrix() const {
  // The pivot sits at the anchors' reference point in the parent's rectangle, plus the offset.
  Rect parent = ParentRect();
  glm::vec2 anchorRef = parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
  // Only z comes from the stored position; x and y follow from the anchors and the offset.
  glm::vec3 position(anchorRef + anchoredPosition, LocalPosition().z);
  glm::mat4 m = glm::translate(glm::mat4(1), position);
  m *= glm::mat4_cast(LocalRotation());
  return glm::scale(m, LocalScale());
}

}  // namespace eng
