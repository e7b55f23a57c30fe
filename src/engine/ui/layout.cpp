/*
 * Collects the rectangles whose layout must be redone and rebuilds them in one pass, and answers
 * what sizes an object asks for. MarkForRebuild queues a root, tracked controllers queue theirs at
 * the start of RebuildMarked, and each root then goes through Measure and Place, first for width
 * and then for height. The queue and the tracked list live in one static State. The size queries
 * read the live elements on an object.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text.h"
#include "engine/ui/tree_query.h"

namespace eng {
namespace {
const RegisterType<LayoutIgnore> registered;

// Roots are held by Ref, so one destroyed while queued reads as null and is skipped; tracked holds
// plain pointers, so a controller must be untracked before it goes away.
struct State {
  std::vector<Ref<RectTransform>> marked, rebuilding;
  std::vector<Component*> tracked;
  bool inPass = false;
};
State& Marks() {
  static State s;
  return s;
}

// Children first: every element measures after the elements it may depend on.
void Measure(Object& o, bool horizontal) {
  if (!o.ActiveInHierarchy()) return;
  for (auto& child : o.Children()) Measure(*child, horizontal);
  for (std::size_t i = 0; i < o.Components().size(); ++i) {
    Component* c = o.Components()[i].get();
    auto* e = dynamic_cast<ILayoutElement*>(c);
    if (!e || !c->IsActiveAndEnabled()) continue;
    Loop::Guard(c, "layout measure", [&] {
      horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
    });
  }
}

// Parents first: a group sizes its children before they place theirs.
void Place(Object& o, bool horizontal) {
  if (!o.ActiveInHierarchy()) return;
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < o.Components().size(); ++i) {
      Component* c = o.Components()[i].get();
      auto* l = dynamic_cast<ILayoutController*>(c);
      if (!l || !c->IsActiveAndEnabled()) continue;
      // Pass 0 runs the self controllers and pass 1 the rest, so a group places its children
      // inside a rectangle its own object has already sized.
      if ((pass == 0) != (dynamic_cast<ILayoutSelfController*>(c) != nullptr)) continue;
      Loop::Guard(c, "layout", [&] { horizontal ? l->SetLayoutHorizontal() : l->SetLayoutVertical(); });
    }
  }
  for (auto& child : o.Children()) Place(*child, horizontal);
}
}  // namespace

void LayoutIgnore::Describe(TypeBuilder<LayoutIgnore>& t) {
  t.Base<Component>();
}

void Layout::MarkForRebuild(RectTransform& rect) {
  Object* root = &rect.GetObject();
  // Stops at the first ancestor without a live layout group, so a group further up, past the gap,
  // is not reached.
  for (Object* p = root->Parent(); p && LiveOn<ILayoutGroup>(*p); p = p->Parent()) root = p;
  auto* r = dynamic_cast<RectTransform*>(&root->GetTransform());
  if (!r) return;
  auto& marked = Marks().marked;
  if (std::none_of(marked.begin(), marked.end(), [r](auto& m) { return m.Get() == r; }))
    marked.emplace_back(r);
}

bool Layout::Rebuilding() {
  return Marks().inPass;
}

void Layout::Track(Component& controller, bool live) {
  auto& tracked = Marks().tracked;
  std::erase(tracked, &controller);
  if (live) tracked.push_back(&controller);
}

void Layout::RebuildMarked() {
  State& s = Marks();
  for (std::size_t i = 0; i < s.tracked.size(); ++i)
    if (auto* rect = dynamic_cast<RectTransform*>(&s.tracked[i]->GetTransform())) MarkForRebuild(*rect);
  if (s.marked.empty()) return;
  // Swapped out, so marks made during the pass land in the other list and do not disturb this
  // loop.
  std::swap(s.marked, s.rebuilding);
  s.inPass = true;
  for (auto& ref : s.rebuilding) {
    RectTransform* r = ref.Get();
    if (!r) continue;
    Object& o = r->GetObject();
    Measure(o, true);
    Place(o, true);
    // Heights are measured only after widths are placed, since a wrapped text's height depends on
    // its width.
    Measure(o, false);
    Place(o, false);
  }
  s.rebuilding.clear();
  s.inPass = false;
}

bool Layout::TakesPart(const Object& o) {
  return o.ActiveInHierarchy() && dynamic_cast<const RectTransform*>(&o.GetTransform()) &&
         !LiveOn<LayoutIgnore>(o);
}

const ILayoutElement* Layout::ElementOf(const Object& o) {
  return TakesPart(o) ? BestElement(o) : nullptr;
}

const ILayoutElement* Layout::BestElement(const Object& o) {
  const ILayoutElement* best = nullptr;
  int bestPriority = -1;
  for (auto& c : o.Components()) {
    auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e || !c->IsActiveAndEnabled() || e->LayoutPriority() < 0) continue;
    // Strictly greater, so the first of equal priorities wins; starting from -1 lets priority 0
    // qualify.
    if (e->LayoutPriority() > bestPriority) {
      best = e;
      bestPriority = e->LayoutPriority();
    }
  }
  return best;
}

LayoutSizes Layout::SizesOf(const Object& o, int axis) {
  return TakesPart(o) ? OwnSizes(o, axis) : LayoutSizes{};
}

LayoutSizes Layout::OwnSizes(const Object& o, int axis) {
  LayoutSizes out;
  const ILayoutElement* e = BestElement(o);
  Text* text = LiveOn<Text>(o);
  auto* rect = dynamic_cast<const RectTransform*>(&o.GetTransform());
  // An element at priority 0 yields to the text; one at 1 or more speaks instead. Min and flexible
  // stay 0 here.
  if (text && rect && (!e || e->LayoutPriority() <= 0)) {
    float width = axis == 0 ? 0 : rect->Size().x;
    glm::vec2 size = text->PreferredSize(width);
    out.preferred = axis == 0 ? size.x : size.y;
    return out;
  }
  if (!e) return out;
  out.min = std::max(0.0f, axis == 0 ? e->MinWidth() : e->MinHeight());
  // Unset values of -1 are lifted: min 50 with no preference gives preferred 50, and flexible
  // becomes 0.
  out.preferred = std::max(out.min, axis == 0 ? e->PreferredWidth() : e->PreferredHeight());
  out.flexible = std::max(0.0f, axis == 0 ? e->FlexibleWidth() : e->FlexibleHeight());
  return out;
}

float Layout::PreferredSize(const Object& o, int axis) {
  const ILayoutElement* e = ElementOf(o);
  if (!e) return -1;
  return axis == 0 ? e->PreferredWidth() : e->PreferredHeight();
}

}  // namespace eng
