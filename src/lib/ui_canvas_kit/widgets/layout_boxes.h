// Small layouts of the kit's screens: a row and a column that size themselves to their children (and
// centre them when a minimum size is larger), padding boxes that size themselves around one content
// rectangle, and elements that force a preferred width or height. They join the canvas's two-pass
// layout: they report sizes first and place their children after.
#pragma once
#include <cmath>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/layout.h"

namespace zintra {

// Left and right (rows), or bottom and top (columns).
struct PaddingPair {
  int x = 0, y = 0;
  static const eng::FieldType& AsField();
};

struct LayoutUtils {
  struct Placed {
    eng::RectTransform* rect;
    float position, size;
  };
  // Marks the component's rectangle for a layout rebuild; during the rebuild itself, a frame later.
  static void SetDirty(eng::Component& component);
  // Children in order (a column: last first, counting up from the bottom) with their preferred sizes;
  // a minimum larger than the total centres them.
  static float CalculateLayout(const eng::Object& parent, int axis, int startPadding, int endPadding,
                               int spacing, float minSize, std::vector<Placed>& out);
  // Anchors each child at the parent's centre, its near edge `position` from the parent's.
  static void SetLayout(eng::RectTransform& driver, int axis, float preferred,
                        const std::vector<Placed>& placed);
};

class UILayoutLine : public eng::Component, public eng::ILayoutElement, public eng::ILayoutGroup {
 public:
  int Spacing() const { return _spacing; }
  void SetSpacing(int spacing);
  void CalculateLayoutInputHorizontal() override { Measure(0); }
  void CalculateLayoutInputVertical() override { Measure(1); }
  void SetLayoutHorizontal() override { Place(0); }
  void SetLayoutVertical() override { Place(1); }

 protected:
  explicit UILayoutLine(int axis) : _axis(axis) {}
  void OnEnable() override { LayoutUtils::SetDirty(*this); }
  void OnDisable() override { LayoutUtils::SetDirty(*this); }
  void Measure(int axis);
  void Place(int axis);
  float _min = -1;
  PaddingPair _padding;
  int _spacing = 0;
  float _preferred = -1;

 private:
  int _axis;
  std::vector<LayoutUtils::Placed> _layoutResultBuffer;
};

class UILayoutHorizontal final : public UILayoutLine {
 public:
  static void Describe(eng::TypeBuilder<UILayoutHorizontal>& t);
  UILayoutHorizontal() : UILayoutLine(0) {}
  float MinWidth() const override { return _min; }
  float PreferredWidth() const override { return _preferred; }
};

class UILayoutVertical final : public UILayoutLine {
 public:
  static void Describe(eng::TypeBuilder<UILayoutVertical>& t);
  UILayoutVertical() : UILayoutLine(1) {}
  float MinHeight() const override { return _min; }
  float PreferredHeight() const override { return _preferred; }
};

// Sizes itself to its content's preferred size (times its scale) plus the padding, on both axes.
class UIContentPadding final : public eng::Component, public eng::ILayoutElement, public eng::ILayoutGroup {
 public:
  static void Describe(eng::TypeBuilder<UIContentPadding>& t);
  eng::RectTransform* Content() const { return _content.Get(); }
  void SetContent(eng::RectTransform* content) { _content = content; }
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  float MinWidth() const override { return _minWidth; }
  float MinHeight() const override { return _minHeight; }
  float PreferredWidth() const override { return _preferredWidth; }
  float PreferredHeight() const override { return _preferredHeight; }
  int LayoutPriority() const override { return 1; }

 protected:
  void OnEnable() override { LayoutUtils::SetDirty(*this); }

 private:
  void Place(int axis, const PaddingPair& padding, float preferred);
  float _minWidth = -1, _minHeight = -1;
  PaddingPair _horizontalPadding, _verticalPadding;
  eng::Ref<eng::RectTransform> _content;
  float _preferredWidth = -1, _preferredHeight = -1;
  glm::vec2 _contentPreferredSize{0};
};

// One axis only; the content is sized to its scaled preferred size.
class UIContentPaddingAxis : public eng::Component, public eng::ILayoutElement, public eng::ILayoutGroup {
 public:
  eng::RectTransform* Content() const { return _content.Get(); }
  void SetContent(eng::RectTransform* content) { _content = content; }
  void CalculateLayoutInputHorizontal() override {
    if (_axis == 0) Measure();
  }
  void CalculateLayoutInputVertical() override {
    if (_axis == 1) Measure();
  }
  void SetLayoutHorizontal() override {
    if (_axis == 0) Place();
  }
  void SetLayoutVertical() override {
    if (_axis == 1) Place();
  }

 protected:
  explicit UIContentPaddingAxis(int axis) : _axis(axis) {}
  void OnEnable() override { LayoutUtils::SetDirty(*this); }
  float Calculated() const { return _calculatedSize; }
  float _min = -1;
  PaddingPair _padding;
  eng::Ref<eng::RectTransform> _content;

 private:
  void Measure();
  void Place();
  int _axis;
  float _calculatedContentSize = NAN, _calculatedContentPos = NAN, _calculatedSize = NAN;
};

class UIContentPaddingHorizontal final : public UIContentPaddingAxis {
 public:
  static void Describe(eng::TypeBuilder<UIContentPaddingHorizontal>& t);
  UIContentPaddingHorizontal() : UIContentPaddingAxis(0) {}
  float PreferredWidth() const override { return Calculated(); }
};

class UIContentPaddingVertical final : public UIContentPaddingAxis {
 public:
  static void Describe(eng::TypeBuilder<UIContentPaddingVertical>& t);
  UIContentPaddingVertical() : UIContentPaddingAxis(1) {}
  float PreferredHeight() const override { return Calculated(); }
};

// A fixed preferred size on one axis, above the other layout elements of its object.
class UIPreferredSizeAxis : public eng::Component, public eng::ILayoutElement {
 public:
  int LayoutPriority() const override { return 1; }

 protected:
  void OnEnable() override;
  void OnDisable() override { OnEnable(); }
  float _value = 0;
};

class UIPreferredWidth final : public UIPreferredSizeAxis {
 public:
  static void Describe(eng::TypeBuilder<UIPreferredWidth>& t);
  float PreferredWidth() const override { return _value; }
};

class UIPreferredHeight final : public UIPreferredSizeAxis {
 public:
  static void Describe(eng::TypeBuilder<UIPreferredHeight>& t);
  float PreferredHeight() const override { return _value; }
};

// Marks the layout around it when switched on or off.
class UILayoutDirty final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<UILayoutDirty>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override { OnEnable(); }
};

}  // namespace zintra
