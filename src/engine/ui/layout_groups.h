// Layout groups: a row or a column lines its children up one after another (the grid, in
// grid_layout_group.h, puts them in cells). Each reports the size its children need, so that groups
// nest and a ContentSizeFitter can size an object to its content. Groups lay out again in every
// layout pass while they are live: children that come, go or change size need no call.
#pragma once
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/layout.h"

namespace eng {

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
 public:
  static void Describe(TypeBuilder<LayoutGroup>& t);
  glm::vec4 padding{0};            // left, right, top, bottom
  glm::vec2 childAlignment{0, 1};  // where spare room leaves the children: (0, 1) upper left
  float MinWidth() const override { return _size[0].min; }
  float PreferredWidth() const override { return _size[0].preferred; }
  float FlexibleWidth() const override { return _size[0].flexible; }
  float MinHeight() const override { return _size[1].min; }
  float PreferredHeight() const override { return _size[1].preferred; }
  float FlexibleHeight() const override { return _size[1].flexible; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void CollectChildren();
  // Places a child `inset` from the parent's left (x) or top (y) edge, `size` long.
  static void Place(RectTransform& child, int axis, float inset, float size);
  float Padding(int axis) const { return axis == 0 ? padding.x + padding.y : padding.z + padding.w; }
  float Lead(int axis) const { return axis == 0 ? padding.x : padding.z; }  // left, or top
  // The part of spare room left before the children: x from the left, y from the top.
  float Share(int axis) const { return axis == 0 ? childAlignment.x : 1 - childAlignment.y; }
  glm::vec2 OwnSize() const;  // nothing when the group is not on a UI object

  std::vector<RectTransform*> _children;
  LayoutSizes _size[2];
};

// A row (horizontal) or a column (vertical) with `spacing` between neighbours. With controlChildSize
// on an axis it sizes the children there (between their min and preferred sizes, plus their share of
// the room left when forceExpand or their own flexibility asks); otherwise it only places them.
class LinearLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<LinearLayoutGroup>& t);
  float spacing = 0;
  bool controlWidth = false, controlHeight = false;
  bool expandWidth = false, expandHeight = false;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { Arrange(0); }
  void SetLayoutVertical() override { Arrange(1); }

 protected:
  explicit LinearLayoutGroup(int axis) : _axis(axis) {}
  void Measure(int axis);
  void Arrange(int axis);
  LayoutSizes ChildSizes(RectTransform& child, int axis) const;
  int _axis;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  static void Describe(TypeBuilder<HorizontalLayoutGroup>& t);
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  static void Describe(TypeBuilder<VerticalLayoutGroup>& t);
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace eng
