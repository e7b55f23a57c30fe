/*
 * Measures canvas boxes and then places them, one axis at a time: the calculate methods store
 * sizes in the component, and the set methods write them to the rectangles, so each axis must be
 * measured before it is placed. Rows and columns share the LayoutUtils helpers and keep the list
 * of measured children between the two steps; padding boxes keep the figures of a single content
 * rectangle. Enabling a box marks its rectangle for a rebuild, which starts the cycle.
 */
#include "lib/ui_canvas_kit/widgets/layout_boxes.h"

#include "engine/reflect/struct_fields.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/object.h"
#include "engine/tasks/scheduler.h"

namespace zintra {

const eng::FieldType& PaddingPair::AsField() {
  return eng::StructFieldType<PaddingPair>(
      "PaddingPair", {ENG_STRUCT_MEMBER(PaddingPair, x), ENG_STRUCT_MEMBER(PaddingPair, y)});
}

// The shared field _min is registered as minWidth here and as minHeight in the column.
void UILayoutHorizontal::Describe(eng::TypeBuilder<UILayoutHorizontal>& t) {
  t.Base<eng::Component>()
      .Field<&UILayoutHorizontal::_min>("minWidth")
      .Field<&UILayoutHorizontal::_padding>("padding")
      .Field<&UILayoutHorizontal::_spacing>("spacing");
}

void UILayoutVertical::Describe(eng::TypeBuilder<UILayoutVertical>& t) {
  t.Base<eng::Component>()
      .Field<&UILayoutVertical::_min>("minHeight")
      .Field<&UILayoutVertical::_padding>("padding")
      .Field<&UILayoutVertical::_spacing>("spacing");
}

void UIContentPadding::Describe(eng::TypeBuilder<UIContentPadding>& t) {
  t.Base<eng::Component>()
      .Field<&UIContentPadding::_minWidth>("minWidth")
      .Field<&UIContentPadding::_minHeight>("minHeight")
      .Field<&UIContentPadding::_horizontalPadding>("horizontalPadding")
      .Field<&UIContentPadding::_verticalPadding>("verticalPadding")
      .Field<&UIContentPadding::_content>("content", eng::Required);
}

void UIContentPaddingHorizontal::Describe(eng::TypeBuilder<UIContentPaddingHorizontal>& t) {
  t.Base<eng::Component>()
      .Field<&UIContentPaddingHorizontal::_min>("minWidth")
      .Field<&UIContentPaddingHorizontal::_padding>("padding")
      .Field<&UIContentPaddingHorizontal::_content>("content", eng::Required);
}

void UIContentPaddingVertical::Describe(eng::TypeBuilder<UIContentPaddingVertical>& t) {
  t.Base<eng::Component>()
      .Field<&UIContentPaddingVertical::_min>("minHeight")
      .Field<&UIContentPaddingVertical::_padding>("padding")
      .Field<&UIContentPaddingVertical::_content>("content", eng::Required);
}

void UIPreferredWidth::Describe(eng::TypeBuilder<UIPreferredWidth>& t) {
  t.Base<eng::Component>().Field<&UIPreferredWidth::_value>("value");
}

void UIPreferredHeight::Describe(eng::TypeBuilder<UIPreferredHeight>& t) {
  t.Base<eng::Component>().Field<&UIPreferredHeight::_value>("value");
}

void UILayoutDirty::Describe(eng::TypeBuilder<UILayoutDirty>& t) {
  t.Base<eng::Component>();
}

namespace {
const eng::RegisterType<UILayoutHorizontal> row;
const eng::RegisterType<UILayoutVertical> column;
const eng::RegisterType<UIContentPadding> padding;
const eng::RegisterType<UIContentPaddingHorizontal> paddingH;
const eng::RegisterType<UIContentPaddingVertical> paddingV;
const eng::RegisterType<UIPreferredWidth> preferredW;
const eng::RegisterType<UIPreferredHeight> preferredH;
const eng::RegisterType<UILayoutDirty> dirty;

bool IsRect(const eng::Component& c) {
  return dynamic_cast<const eng::RectTransform*>(&c.GetTransform()) != nullptr;
}

// The cast is unchecked, so the component must sit on a RectTransform; SetDirty and the OnEnable
// methods ask IsRect first.
eng::RectTransform& RectOf(const eng::Component& c) {
  return static_cast<eng::RectTransform&>(c.GetTransform());
}

// Takes the reference by value so that it lives in the coroutine across the wait, and tests it
// afterwards because the rectangle may be gone by then.
eng::Routine DelayedSetDirty(eng::Ref<eng::RectTransform> rect) {
  co_await eng::NextFrame();
  if (rect) eng::Layout::MarkForRebuild(*rect);
}

// Writes the size as sizeDelta, which is the true size only while both anchors of that axis
// coincide; content and children are therefore anchored to one point before this call.
void Size(eng::RectTransform& rect, int axis, float size) {
  glm::vec2 s = rect.sizeDelta;
  s[axis] = size;
  rect.sizeDelta = s;
  rect.SetDirty();
}
}  // namespace

// --- measuring and placing -----------------------------------------------------------------------

void LayoutUtils::SetDirty(eng::Component& component) {
  if (!IsRect(component)) return;
  // A request made during a rebuild waits for the next frame on a routine of the component; an
  // inactive or disabled component drops it.
  if (eng::Layout::Rebuilding()) {
    if (component.IsActiveAndEnabled())
      component.Run(DelayedSetDirty(eng::Ref<eng::RectTransform>(RectOf(component))));
    return;
  }
  eng::Layout::MarkForRebuild(RectOf(component));
}

// Walks the children with a running position. Padding 10 and 20, spacing 5 and sizes 30 and 50 put
// them at 10 and 45 with a total of 115. A minimum of 155 shifts both by 20, to 30 and 65, and 155
// is returned.
float LayoutUtils::CalculateLayout(const eng::Object& parent, int axis, int startPadding, int endPadding,
                                   int spacing, float minSize, std::vector<Placed>& out) {
  out.clear();
  float p = static_cast<float>(startPadding);
  auto take = [&](const std::shared_ptr<eng::Object>& child) {
    if (!eng::Layout::TakesPart(*child)) return;
    // A negative preferred size counts as 0, but the child still takes a place in the list and the
    // spacing after it.
    float size = std::max(eng::Layout::PreferredSize(*child, axis), 0.0f);
    out.push_back({&static_cast<eng::RectTransform&>(child->GetTransform()), p, size});
    p += size + static_cast<float>(spacing);
  };
  const auto& children = parent.Children();
  if (axis == 0)
    for (const auto& child : children) take(child);
  else  // a column counts up from the bottom: its first child sits highest
    for (auto it = children.rbegin(); it != children.rend(); ++it) take(*it);
  // The loop adds spacing after the last child too, so it is taken off here; without children only
  // the two paddings remain.
  float total = (out.empty() ? p : p - static_cast<float>(spacing)) + static_cast<float>(endPadding);
  if (minSize <= total) return total;
  float shift = (minSize - total) / 2;
  for (Placed& placed : out) placed.position += shift;
  return minSize;
}

void LayoutUtils::SetLayout(eng::RectTransform& driver, int axis, float preferred,
                            const std::vector<Placed>& placed) {
  for (const Placed& item : placed) {
    eng::RectTransform& rect = *item.rect;
    // Both axes are anchored to the centre, though only the position and size along the given axis
    // are written.
    rect.anchorMin = rect.anchorMax = glm::vec2(0.5f);
    glm::vec2 at = rect.anchoredPosition;
    // Turns a distance from the parent's near edge into a pivot position from its centre: position
    // 45, size 50, pivot 0.5 in a parent of 115 gives 45 - 57.5 + 25 = 12.5.
    at[axis] = item.position - preferred / 2 + rect.pivot[axis] * item.size;
    rect.anchoredPosition = at;
    Size(rect, axis, item.size);
  }
  Size(driver, axis, preferred);
}

void UILayoutLine::SetSpacing(int spacing) {
  // An unchanged value returns early and so causes no rebuild.
  if (spacing == _spacing) return;
  _spacing = spacing;
  LayoutUtils::SetDirty(*this);
}

void UILayoutLine::Measure(int axis) {
  // The layout calls both axes on every line; the call for the other axis must leave the stored
  // size and list alone.
  if (axis != _axis) return;
  _preferred = LayoutUtils::CalculateLayout(GetObject(), axis, _padding.x, _padding.y, _spacing, _min,
                                            _layoutResultBuffer);
}

// Uses the rectangle pointers stored by the last Measure, so those children must still exist.
void UILayoutLine::Place(int axis) {
  if (axis != _axis) return;
  LayoutUtils::SetLayout(RectOf(*this), axis, _preferred, _layoutResultBuffer);
}

void UIContentPadding::CalculateLayoutInputHorizontal() {
  if (!_content) throw std::runtime_error("UIContentPadding without content at " + GetObject().Path());
  float w = std::max(eng::Layout::PreferredSize(_content->GetObject(), 0), 0.0f);
  // The unscaled size is kept for Place, while the box itself grows by the scaled one: a width of
  // 100 at scale 0.5 with paddings 10 and 10 stores 100 and asks for 70, unless the minimum is
  // larger.
  _contentPreferredSize.x = w;
  _preferredWidth = std::max(_minWidth, w * _content->LocalScale().x +
                                            static_cast<float>(_horizontalPadding.x + _horizontalPadding.y));
}

void UIContentPadding::CalculateLayoutInputVertical() {
  if (!_content) throw std::runtime_error("UIContentPadding without content at " + GetObject().Path());
  float h = std::max(eng::Layout::PreferredSize(_content->GetObject(), 1), 0.0f);
  _contentPreferredSize.y = h;
  _preferredHeight = std::max(
      _minHeight, h * _content->LocalScale().y + static_cast<float>(_verticalPadding.x + _verticalPadding.y));
}

void UIContentPadding::SetLayoutHorizontal() {
  Place(0, _horizontalPadding, _preferredWidth);
}

void UIContentPadding::SetLayoutVertical() {
  Place(1, _verticalPadding, _preferredHeight);
}

void UIContentPadding::Place(int axis, const PaddingPair& padding, float preferred) {
  if (!_content) return;
  eng::RectTransform& c = *_content;
  c.anchorMin[axis] = c.anchorMax[axis] = 0.5f;
  float size = _contentPreferredSize[axis];
  // Half the padding difference shifts the content, and the second term allows for its pivot.
  // Paddings 30 and 10 with size 100 and pivot 0 give 10 - 50 = -40.
  c.anchoredPosition[axis] = static_cast<float>(padding.x - padding.y) / 2 + size * (c.pivot[axis] - 0.5f);
  Size(c, axis, size);
  Size(RectOf(*this), axis, preferred);
}

// Works out size and position together, and unlike UIContentPadding keeps the content size already
// scaled. A preferred size of 100 at scale 0.5 with paddings 10 and 20 makes 50 for the content
// and 80 for the box; with a centred pivot the content moves by -5 in a row and +5 in a column.
void UIContentPaddingAxis::Measure() {
  if (!_content) throw std::runtime_error("a padding box without content at " + GetObject().Path());
  const int a = _axis;
  _calculatedContentSize =
      std::max(eng::Layout::PreferredSize(_content->GetObject(), a), 0.0f) * _content->LocalScale()[a];
  // The vertical box takes its pair as top, bottom: the offset's sign turns with it.
  float offset =
      a == 0 ? static_cast<float>(_padding.x - _padding.y) : static_cast<float>(_padding.y - _padding.x);
  _calculatedContentPos = offset / 2 + _calculatedContentSize * (_content->pivot[a] - 0.5f);
  _calculatedSize = std::max(_min, _calculatedContentSize + static_cast<float>(_padding.x + _padding.y));
}

void UIContentPaddingAxis::Place() {
  // The sizes are NaN until the first Measure, so placing before that changes nothing.
  if (!_content || std::isnan(_calculatedSize)) return;
  eng::RectTransform& c = *_content;
  const int a = _axis;
  c.anchorMin[a] = c.anchorMax[a] = 0.5f;
  c.anchoredPosition[a] = _calculatedContentPos;
  Size(c, a, _calculatedContentSize);
  Size(RectOf(*this), a, _calculatedSize);
}

// Marks directly, without the one-frame delay of SetDirty. OnDisable calls this too, so the layout
// also follows when the forced size is withdrawn.
void UIPreferredSizeAxis::OnEnable() {
  if (IsRect(*this)) eng::Layout::MarkForRebuild(RectOf(*this));
}

// Offers no size of its own; the mark is its whole effect, and on a plain transform it does
// nothing.
void UILayoutDirty::OnEnable() {
  if (IsRect(*this)) eng::Layout::MarkForRebuild(RectOf(*this));
}

}  // namespace zintra
