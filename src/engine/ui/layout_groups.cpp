/*
 * Measures the children of a row or column, then gives them their places. Measuring stores one
 * total per axis in _size, which the size getters report to an outer group and Arrange reads back.
 * The horizontal measure also refills _children, which the vertical measure and both arrange steps
 * reuse, so it has to run first. A group tells Layout when it is enabled and disabled.
 */
#include "engine/ui/layout_groups.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace eng {
namespace {
const RegisterType<LayoutGroup> group;
const RegisterType<LinearLayoutGroup> linear;
const RegisterType<HorizontalLayoutGroup> horizontal;
const RegisterType<VerticalLayoutGroup> vertical;

}  // namespace

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& t) {
  t.Base<Component>().Field<&LayoutGroup::padding>("padding").Field<&LayoutGroup::childAlignment>(
      "childAlignment");
}

void LayoutGroup::OnEnable() {
  Layout::Track(*this, true);
}

void LayoutGroup::OnDisable() {
  Layout::Track(*this, false);
}

glm::vec2 LayoutGroup::OwnSize() const {
  auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
  return rect ? rect->Size() : glm::vec2(0);
}

void LayoutGroup::CollectChildren() {
  // The list is rebuilt from scratch and holds plain pointers, so it is only as fresh as the last
  // horizontal measure.
  _children.clear();
  for (auto& child : GetObject().Children())
    if (Layout::TakesPart(*child)) _children.push_back(static_cast<RectTransform*>(&child->GetTransform()));
}

void LayoutGroup::Place(RectTransform& child, int axis, float inset, float size) {
  auto i = static_cast<glm::length_t>(axis);
  float anchor = axis == 0 ? 0.0f : 1.0f;  // the left or the top edge
  // Anchored positions refer to the pivot, and y grows upwards. With inset 10, size 40 and a
  // centred pivot, x becomes 10 + 20 = 30 and y becomes -10 - 20 = -30.
  float position = axis == 0 ? inset + size * child.pivot.x : -inset - size * (1 - child.pivot.y);
  if (child.anchorMin[i] == anchor && child.anchorMax[i] == anchor && child.sizeDelta[i] == size &&
      child.anchoredPosition[i] == position)
    return;  // unchanged: nothing below it needs redoing
  child.anchorMin[i] = child.anchorMax[i] = anchor;
  child.sizeDelta[i] = size;
  child.anchoredPosition[i] = position;
  child.SetDirty();
}

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& t) {
  t.Base<LayoutGroup>()
      .Field<&LinearLayoutGroup::spacing>("spacing")
      .Field<&LinearLayoutGroup::controlWidth>("controlWidth")
      .Field<&LinearLayoutGroup::controlHeight>("controlHeight")
      .Field<&LinearLayoutGroup::expandWidth>("expandWidth")
      .Field<&LinearLayoutGroup::expandHeight>("expandHeight");
}
void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& t) {
  t.Base<LinearLayoutGroup>();
}
void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& t) {
  t.Base<LinearLayoutGroup>();
}

void LinearLayoutGroup::CalculateLayoutInputHorizontal() {
  CollectChildren();
  Measure(0);
}

void LinearLayoutGroup::CalculateLayoutInputVertical() {
  Measure(1);
}

LayoutSizes LinearLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
  bool control = axis == 0 ? controlWidth : controlHeight;
  LayoutSizes s;
  if (control) {
    s = Layout::SizesOf(child.GetObject(), axis);
  } else {
    // A child that is not controlled keeps its present size, so min and preferred are equal and it
    // cannot be squeezed.
    s.min = s.preferred = child.Size()[static_cast<glm::length_t>(axis)];
  }
  // Expanding gives a child at least one share of spare room; a child that asks for 2 keeps 2.
  if (axis == 0 ? expandWidth : expandHeight) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void LinearLayoutGroup::Measure(int axis) {
  LayoutSizes total;
  for (RectTransform* child : _children) {
    LayoutSizes c = ChildSizes(*child, axis);
    if (axis == _axis) {
      // Along the line sizes add up; across it the largest child decides.
      total.min += c.min + spacing;
      total.preferred += c.preferred + spacing;
      total.flexible += c.flexible;
    } else {
      total.min = std::max(total.min, c.min);
      total.preferred = std::max(total.preferred, c.preferred);
      total.flexible = std::max(total.flexible, c.flexible);
    }
  }
  if (axis == _axis && !_children.empty()) {
    // The loop added one spacing per child, but gaps lie between children: three children with
    // spacing 10 added 30, and 20 must remain.
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.min += Padding(axis);
  total.preferred += Padding(axis);
  _size[axis] = total;
}

void LinearLayoutGroup::Arrange(int axis) {
  bool control = axis == 0 ? controlWidth : controlHeight;
  float size = OwnSize()[static_cast<glm::length_t>(axis)], inner = size - Padding(axis);
  float share = Share(axis);
  if (axis != _axis) {
    for (RectTransform* child : _children) {
      LayoutSizes c = ChildSizes(*child, axis);
      // With 100 inside, min 20 and preferred 60, a child gets 60, or the full 100 if it is
      // flexible. With 10 inside, a flexible child still gets its min of 20.
      float s = control ? std::clamp(inner, c.min, c.flexible > 0 ? std::max(inner, c.min) : c.preferred)
                        : c.preferred;
      Place(*child, axis, Lead(axis) + (inner - s) * share, s);
    }
    return;
  }
  // Along the line: between min and preferred when short of room, plus shares of what is left.
  const LayoutSizes& total = _size[axis];
  float t = 1, perFlexible = 0, lead = Lead(axis);
  // The totals include padding and spacing, so they compare with the full size. For min 100,
  // preferred 200 and size 150, t is 0.5 and children stand halfway between their two sizes. Equal
  // totals would divide by zero, hence the separate case.
  if (size < total.preferred)
    t = total.preferred > total.min
            ? std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f)
            : 0;
  float spare = size - total.preferred;
  // Spare room goes to flexible children first: 60 over a total of 3 gives 20 per unit. With no
  // flexible child the whole line shifts instead, by 30 of those 60 when centred.
  if (spare > 0 && total.flexible > 0)
    perFlexible = spare / total.flexible;
  else if (spare > 0)
    lead += spare * share;
  for (RectTransform* child : _children) {
    LayoutSizes c = ChildSizes(*child, axis);
    float slot = c.min + (c.preferred - c.min) * t + c.flexible * perFlexible;
    float s = control ? slot : c.preferred;
    // An uncontrolled child may be shorter than its slot and is aligned inside it: 50 in a slot of
    // 80, centred, starts 15 in. The next child follows the slot, not the child.
    Place(*child, axis, lead + (slot - s) * share, s);
    lead += slot + spacing;
  }
}

}  // namespace eng
