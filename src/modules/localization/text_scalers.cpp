/*
 * Scales a text down to its container during layout and finds where lines go under laid-out text.
 * In each pass Measure reads the text's preferred size and lets the subclass's Fit turn it into a
 * scale and a container size; Place then writes the size and scale to the text's rectangle, so it
 * depends on the measuring before it. Enabling starts the tracking that keeps these passes coming,
 * and disabling stops it and gives the text its scale of one back. The underliner is separate and
 * keeps no state.
 */
#include "modules/localization/text_scalers.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/templates/templates.h"

namespace zintra::loc {

namespace {
const eng::RegisterType<TextScaler> scaler;
const eng::RegisterType<TextScaler2> scaler2;

// Null when the object has a plain transform; callers then skip the rebuild.
eng::RectTransform* RectOf(eng::Component& c) {
  return dynamic_cast<eng::RectTransform*>(&c.GetTransform());
}
}  // namespace

void TextScalerBase::OnEnable() {
  // The text's words change without telling its container: the scaler measures in every layout pass.
  eng::Layout::Track(*this, true);
  if (auto* rect = RectOf(*this)) eng::Layout::MarkForRebuild(*rect);
}

void TextScalerBase::OnDisable() {
  eng::Layout::Track(*this, false);
  // The text keeps its last size; its scale is its own again.
  if (_text) _text->GetTransform().SetLocalScale(glm::vec3(1));
  if (auto* rect = RectOf(*this)) eng::Layout::MarkForRebuild(*rect);
}

// Runs for the horizontal and the vertical pass, and takes both axes each time because one scale
// serves both. Negative sizes count as zero. Without a text, the last scale and container stay.
void TextScalerBase::Measure() {
  if (!_text) return;
  const eng::Object& object = _text->GetObject();
  _preferred = {std::max(eng::Layout::OwnSizes(object, 0).preferred, 0.0f),
                std::max(eng::Layout::OwnSizes(object, 1).preferred, 0.0f)};
  Fit(_preferred);
}

void TextScalerBase::Place() {
  if (!_text) return;
  auto* rect = dynamic_cast<eng::RectTransform*>(&_text->GetTransform());
  if (!rect) return;
  // The text takes its whole size at one point of the container and is scaled about its pivot.
  if (rect->anchorMin != rect->anchorMax) rect->anchorMin = rect->anchorMax = rect->pivot;
  // With both anchors at one point, sizeDelta is the size itself. It takes the unscaled size, so
  // the text wraps as if it had all its room.
  rect->sizeDelta = _preferred;
  rect->SetLocalScale(glm::vec3(_scale, _scale, 1));
  rect->SetDirty();
}

void TextScaler::Describe(eng::TypeBuilder<TextScaler>& t) {
  t.Base<eng::Component>()
      .Field<&TextScaler::_text>("text", eng::Required)
      .Field<&TextScaler::_widthRange>("widthRange")
      .Field<&TextScaler::_heightRange>("heightRange");
}

// With the default ranges, a 1200 by 90 text gets a 600 by 90 container and the scale 0.5. A 50
// wide text gets a 100 wide container; the ratio 2 loses to the starting 1, so nothing grows. A
// zero side is left out of the division. Each range must have its smaller value first, as
// std::clamp requires.
void TextScaler::Fit(glm::vec2 p) {
  _container = {std::clamp(p.x, _widthRange.x, _widthRange.y),
                std::clamp(p.y, _heightRange.x, _heightRange.y)};
  _scale = 1;
  if (p.x > 0) _scale = std::min(_scale, _container.x / p.x);
  if (p.y > 0) _scale = std::min(_scale, _container.y / p.y);
}

void TextScaler2::Describe(eng::TypeBuilder<TextScaler2>& t) {
  t.Base<eng::Component>()
      .Field<&TextScaler2::_text>("text", eng::Required)
      .Field<&TextScaler2::_maxSize>("maxSize");
}

// The new width takes effect when the rebuild measures again; Scale and ContainerSize answer the
// old values until then.
void TextScaler2::SetMaxSizeX(float width) {
  _maxSize.x = width;
  if (auto* rect = RectOf(*this)) eng::Layout::MarkForRebuild(*rect);
}

void TextScaler2::Fit(glm::vec2 p) {
  if (p.x == 0 || p.y == 0) {  // nothing to show takes no room
    _scale = 0;
    _container = {0, 0};
    return;
  }
  // With the default largest size, a 1200 by 90 text gets min(800 / 1200, 1), about 0.67, and a
  // container of 800 by 60. A side below 1 is raised to 1 and gives a ratio above 1, which the
  // next test cuts back. Both largest sides must be at least 1 for std::clamp.
  _scale = std::min(std::clamp(p.x, 1.0f, _maxSize.x) / p.x, std::clamp(p.y, 1.0f, _maxSize.y) / p.y);
  if (_scale > 1) {
    _scale = 1;
    _container = p;
  } else {
    _container = _scale * p;
  }
}

std::vector<float> Underliner::LineHeights(eng::Text& text, float offsetY) {
  text.ForceLayout();
  // The layout's units are the canvas's own, so a line's place needs no conversion from pixels.
  const float y0 = dynamic_cast<eng::RectTransform*>(&text.GetTransform())
                       ? static_cast<eng::RectTransform&>(text.GetTransform()).anchoredPosition.y
                       : text.GetTransform().LocalPosition().y;
  std::vector<float> ys;
  // Heights grow upwards, so top minus height is the line's foot: a text at 10 with a line of top
  // 0 and height 20 and an offset of -2 gives -12.
  for (const eng::TextLine& line : text.Layout().lines) ys.push_back(y0 + (line.top - line.height) + offsetY);
  return ys;
}

void Underliner::InstantiateLines(eng::Text& text, eng::Templates& templates, std::string_view lineTemplate,
                                  eng::Object& parent, float offsetY) {
  for (float y : LineHeights(text, offsetY)) {
    eng::Object& line = templates.Instantiate(lineTemplate, parent);
    if (auto* rect = dynamic_cast<eng::RectTransform*>(&line.GetTransform())) {
      rect->anchoredPosition.y = y;
      rect->SetDirty();
    } else {
      glm::vec3 at = line.GetTransform().LocalPosition();
      at.y = y;
      line.GetTransform().SetLocalPosition(at);
    }
  }
}

}  // namespace zintra::loc
