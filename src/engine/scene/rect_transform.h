// The transform of a UI object: a rectangle placed by anchors in its parent's rectangle. With
// both anchors equal the rectangle has a fixed size; with them apart it stretches with the parent.
#pragma once
#include "engine/scene/transform.h"

namespace eng {

struct Rect {
  glm::vec2 min{0}, max{0};
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

class RectTransform : public Transform {
 public:
  static void Describe(TypeBuilder<RectTransform>& t);

  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  glm::vec2 anchoredPosition{0}, sizeDelta{100};

  // The rectangle in local units, pivot at the origin.
  Rect LocalRect() const;
  glm::vec2 Size() const { return LocalRect().Size(); }
  // Call after changing the public fields directly.
  void SetDirty() { Changed(); }
  void SetSize(glm::vec2 size);

 protected:
  glm::mat4 LocalMatrix() const override;

 private:
  Rect ParentRect() const;
};

}  // namespace eng
