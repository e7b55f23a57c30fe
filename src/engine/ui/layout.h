// Automatic layout, in two passes an axis: every layout element under the marked root reports its
// sizes (children first), then every layout controller places and sizes its children or itself
// (parents first); horizontal before vertical. Nothing here lays anything out by itself: layout
// components implement the interfaces and mark their rectangle when something they depend on changes.
#pragma once
#include "engine/scene/component.h"

namespace eng {

class RectTransform;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  // -1: no preference.
  virtual float MinWidth() const { return -1; }
  virtual float PreferredWidth() const { return -1; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return -1; }
  virtual float PreferredHeight() const { return -1; }
  virtual float FlexibleHeight() const { return -1; }
  // The live element of highest priority (at least 0; the first on ties) speaks for its object.
  virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};
// A controller of its children; its parent's layout is rebuilt with it.
class ILayoutGroup : public ILayoutController {};
// A controller of its own rectangle; it runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

// Marks an object as outside its parent's layout.
class LayoutIgnore final : public Component {
 public:
  static void Describe(TypeBuilder<LayoutIgnore>& t);
};

// What an object asks of a layout along one axis: at least min, ideally preferred (never below min),
// and its share of what is left over (0: none).
struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

struct Layout {
  // Asks for the layout around `rect` to be rebuilt in this frame's layout pass (from the highest
  // ancestor that is a layout group). Marks made during that pass wait for the next frame's.
  static void MarkForRebuild(RectTransform& rect);
  static bool Rebuilding();
  // Rebuilds what was marked; the layout pass calls it.
  static void RebuildMarked();

  // The element that speaks for an object in a layout, or null when it takes no part (inactive, not
  // a UI object, ignored, or without a live element).
  static const ILayoutElement* ElementOf(const Object& object);
  static float PreferredSize(const Object& object, int axis);  // -1 when none
  // The sizes an object takes part with. A text with no element of higher priority speaks for itself:
  // its unwrapped width, and its height wrapped to its current width.
  static LayoutSizes SizesOf(const Object& object, int axis);
  // The same, asked of the object's own elements whether or not it takes part (its own fitter).
  static LayoutSizes OwnSizes(const Object& object, int axis);
  // Whether the object takes part in its parent's layout at all.
  static bool TakesPart(const Object& object);

  // Controllers that lay out whenever anything under them may have changed (children coming and
  // going, texts changing) mark themselves in every layout pass while they are live.
  static void Track(Component& controller, bool live);

 private:
  static const ILayoutElement* BestElement(const Object& object);
};

}  // namespace eng
