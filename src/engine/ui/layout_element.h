// An object's sizes in a layout stated outright (LayoutElement), and an object sized to what its
// layout elements ask for (ContentSizeFitter).
#pragma once
#include "engine/ui/layout.h"

namespace eng {

class LayoutElement final : public Component, public ILayoutElement {
 public:
  static void Describe(TypeBuilder<LayoutElement>& t);
  float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  int priority = 1;

  float MinWidth() const override { return minWidth; }
  float PreferredWidth() const override { return preferredWidth; }
  float FlexibleWidth() const override { return flexibleWidth; }
  float MinHeight() const override { return minHeight; }
  float PreferredHeight() const override { return preferredHeight; }
  float FlexibleHeight() const override { return flexibleHeight; }
  int LayoutPriority() const override { return priority; }
};

enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to what the layout elements on its object ask for (a group's content, a
// text's words), on each axis that is not Unconstrained. Under a group, let the group size the
// object instead (controlWidth, controlHeight): the group measures before the fitter has acted.
class ContentSizeFitter final : public Component, public ILayoutSelfController {
 public:
  static void Describe(TypeBuilder<ContentSizeFitter>& t);
  FitMode horizontalFit = FitMode::Unconstrained, verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 protected:
  void OnEnable() override { Layout::Track(*this, true); }
  void OnDisable() override { Layout::Track(*this, false); }

 private:
  void Fit(int axis);
};

}  // namespace eng
