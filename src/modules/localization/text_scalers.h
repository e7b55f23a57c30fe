// Shrinking a text to its box without touching its font size. Both scalers sit on the text's
// container, give the text its whole preferred size and scale it down: TextScaler keeps the container
// between a smallest and a largest size, TextScaler2 lets the container follow the scaled text up to a
// largest size. The underliner puts one line object under each laid-out line of a text.
#pragma once
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"

namespace eng {
class Templates;
}

namespace zintra::loc {

class TextScalerBase : public eng::Component, public eng::ILayoutElement, public eng::ILayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override { Measure(); }
  void CalculateLayoutInputVertical() override { Measure(); }
  void SetLayoutHorizontal() override { Place(); }
  void SetLayoutVertical() override { Place(); }
  float PreferredWidth() const override { return _container.x; }
  float PreferredHeight() const override { return _container.y; }
  int LayoutPriority() const override { return 1; }
  glm::vec2 ContainerSize() const { return _container; }
  float Scale() const { return _scale; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // From the text's preferred size: the scale and the container's size.
  virtual void Fit(glm::vec2 preferred) = 0;
  eng::Ref<eng::Text> _text;
  glm::vec2 _container{0};
  float _scale = 1;

 private:
  void Measure();
  void Place();
  glm::vec2 _preferred{0};
};

// The container keeps within the ranges; a text larger than it is scaled down to fit, never up.
class TextScaler final : public TextScalerBase {
 public:
  static void Describe(eng::TypeBuilder<TextScaler>& t);

 protected:
  void Fit(glm::vec2 preferred) override;

 private:
  glm::vec2 _widthRange{100, 600}, _heightRange{1, 180};
};

// The container is the text's size, scaled down so that neither side passes the largest size.
class TextScaler2 final : public TextScalerBase {
 public:
  static void Describe(eng::TypeBuilder<TextScaler2>& t);
  glm::vec2 MaxSize() const { return _maxSize; }
  void SetMaxSizeX(float width);

 protected:
  void Fit(glm::vec2 preferred) override;

 private:
  glm::vec2 _maxSize{800, 180};
};

struct Underliner {
  // The local heights under `text`'s lines where underlines go: from the text's own height, each
  // line's foot, plus the offset. The text is laid out first, so its lines are the current ones.
  static std::vector<float> LineHeights(eng::Text& text, float offsetY);
  // One copy of the line template under `parent` for each line, at those heights (x as authored).
  static void InstantiateLines(eng::Text& text, eng::Templates& templates, std::string_view lineTemplate,
                               eng::Object& parent, float offsetY);
};

}  // namespace zintra::loc
