/*
 * Registers the layout components and the fit modes, and resizes a rectangle to its measured size.
 * Fit picks the mode of one axis, asks Layout for the object's own sizes there and turns the
 * difference into a change of sizeDelta.
 */
#include "engine/ui/layout_element.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace eng {
namespace {
const RegisterType<LayoutElement> element;
const RegisterType<ContentSizeFitter> fitter;
const RegisterEnum<FitMode> fits({{"Unconstrained", FitMode::Unconstrained},
                                  {"MinSize", FitMode::MinSize},
                                  {"PreferredSize", FitMode::PreferredSize}});
}  // namespace

void LayoutElement::Describe(TypeBuilder<LayoutElement>& t) {
  t.Base<Component>()
      .Field<&LayoutElement::minWidth>("minWidth")
      .Field<&LayoutElement::minHeight>("minHeight")
      .Field<&LayoutElement::preferredWidth>("preferredWidth")
      .Field<&LayoutElement::preferredHeight>("preferredHeight")
      .Field<&LayoutElement::flexibleWidth>("flexibleWidth")
      .Field<&LayoutElement::flexibleHeight>("flexibleHeight")
      .Field<&LayoutElement::priority>("priority");
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& t) {
  t.Base<Component>()
      .Field<&ContentSizeFitter::horizontalFit>("horizontalFit")
      .Field<&ContentSizeFitter::verticalFit>("verticalFit");
}

void ContentSizeFitter::Fit(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  if (mode == FitMode::Unconstrained || !rect) return;
  LayoutSizes s = Layout::OwnSizes(GetObject(), axis);
  auto i = static_cast<glm::length_t>(axis);
  float wanted = mode == FitMode::MinSize ? s.min : s.preferred, now = rect->Size()[i];
  // An exact match leaves the rectangle clean, so a settled layout is not marked dirty again.
  if (wanted == now) return;
  // The difference is added rather than the size assigned, because sizeDelta need not equal the
  // size. Going from 100 to 140 adds 40 to whatever sizeDelta held.
  rect->sizeDelta[i] += wanted - now;
  rect->SetDirty();
}

}  // namespace eng
