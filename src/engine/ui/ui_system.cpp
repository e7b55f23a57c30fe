/*
 * Drives the canvases through two phases of the frame: LayoutPass settles rectangles and meshes,
 * DrawPass turns them into draw items. Draw walks a root's tree, handing alpha, mask and sorting
 * down by value, and Queue stores each item with its world bounds in _pending. Flush then gives
 * the items steps, sorts them and submits them. _pending is shared by these methods and belongs to
 * one root at a time, so it is emptied between roots.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/text/text_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/tree_query.h"

namespace eng {
namespace {
bool UnderCanvas(const Object& object) {
  for (const Object* o = &object; o; o = o->Parent())
    if (o->Get<Canvas>()) return true;
  return false;
}
}  // namespace

// The draw hook captures the renderer as a plain pointer, so the renderer must outlive the hook.
// _hooks is the last member and is therefore destroyed first, while _pending still exists.
UiSystem::UiSystem(Loop& loop, Renderer* renderer) {
  _hooks.push_back(loop.AddHook(Phase::Layout, 0, [this](const FrameTime&) { LayoutPass(); }));
  if (renderer)
    _hooks.push_back(
        loop.AddHook(Phase::Draw, 0, [this, renderer](const FrameTime&) { DrawPass(*renderer); }));
}

void UiSystem::LayoutPass() {
  const auto& canvases = Canvas::Live();
  // Indexing with the size read again on each turn lets the list grow during the loop; new entries
  // at the end are visited too.
  for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->PlaceRoot();
  Layout::RebuildMarked();
  // Texts under a canvas are drawn with it (or not at all while the canvas is switched off); the text
  // system lays them out later in this phase.
  if (TextSystem* text = TextSystem::Current())
    for (Text* t : text->Texts()) t->SetDrawnByCanvas(UnderCanvas(t->GetObject()));
  // Graphics come last because their meshes depend on the rectangles that root placement and the
  // layouts have just set.
  const auto& graphics = Graphic::Live();
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    Graphic* g = graphics[i];
    Loop::Guard(g, "rebuild", [g] { g->Rebuild(); });
  }
}

void UiSystem::DrawPass(Renderer& renderer) {
  const auto& canvases = Canvas::Live();
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    Canvas* c = canvases[i];
    // A nested canvas is reached through its root's tree, where Draw only switches the sorting
    // layer and order; starting from it here would draw it twice.
    if (!c->IsRoot()) continue;
    DrawState s;
    int layer = c->renderMode == CanvasRenderMode::Camera ? Canvas::kUiLayer : c->GetObject().Layer();
    s.layer = static_cast<std::uint8_t>(layer & 31);
    _pending.clear();
    Draw(renderer, c->GetObject(), s);
    Flush(renderer);
  }
}

// Boxes the mesh in its own space, then boxes the four transformed corners in world space. A 2 by
// 2 square turned by 45 degrees gets bounds of about 2.83 by 2.83: too large a box can cost a
// batch but cannot hide an overlap. The mesh must have vertices, which Draw checks first, and z is
// taken as 0.
void UiSystem::Queue(const DrawItem& item) {
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const Vertex& v : item.mesh->vertices) {
    lo = glm::min(lo, glm::vec2(v.position));
    hi = glm::max(hi, glm::vec2(v.position));
  }
  glm::vec2 corners[4] = {lo, {hi.x, lo.y}, {lo.x, hi.y}, hi};
  Pending p{item, glm::vec2(std::numeric_limits<float>::max()), glm::vec2(-std::numeric_limits<float>::max()),
            0, static_cast<std::uint32_t>(_pending.size())};
  for (glm::vec2 c : corners) {
    glm::vec2 w(item.transform * glm::vec4(c, 0, 1));
    p.lo = glm::min(p.lo, w);
    p.hi = glm::max(p.hi, w);
  }
  _pending.push_back(p);
}

void UiSystem::Flush(Renderer& renderer) {
  auto sameBatch = [](const DrawItem& a, const DrawItem& b) {
    return a.texture == b.texture && a.material == b.material && a.mask == b.mask;
  };
  // An item's step: above every earlier item it overlaps, level with those it would batch with.
  for (std::size_t i = 0; i < _pending.size(); ++i) {
    Pending& p = _pending[i];
    for (std::size_t j = 0; j < i; ++j) {
      const Pending& q = _pending[j];
      // Items of another sorting layer or order need no step between them, as those values already
      // separate them.
      if (q.item.sortingLayer != p.item.sortingLayer || q.item.order != p.item.order) continue;
      if (q.hi.x <= p.lo.x || p.hi.x <= q.lo.x || q.hi.y <= p.lo.y || p.hi.y <= q.lo.y) continue;
      // Earlier items have their final step by now, since j < i. Two separate pictures, each with
      // a text on it, queued as picture, text, picture, text, get steps 0, 1, 0, 1, so the
      // pictures can sit together and the texts after them. The pair loop grows with the square of
      // the item count.
      p.step = std::max(p.step, q.step + (sameBatch(p.item, q.item) ? 0 : 1));
    }
  }
  auto key = [](const DrawItem& d) {
    return std::tuple(d.texture ? d.texture->Id() : 0u, d.material ? d.material->Id() : 0u, d.mask);
  };
  std::sort(_pending.begin(), _pending.end(), [&](const Pending& a, const Pending& b) {
    if (a.step != b.step) return a.step < b.step;
    if (key(a.item) != key(b.item)) return key(a.item) < key(b.item);
    // Overlapping items of one batch may share a step, so the queue index must keep their tree
    // order; std::sort alone does not preserve it.
    return a.index < b.index;
  });
  for (Pending& p : _pending) {
    p.item.subOrder = p.step;
    renderer.Submit(p.item);
  }
  _pending.clear();
}

// The state is a copy, so changes made here reach this object and its subtree but not its
// siblings.
void UiSystem::Draw(Renderer& renderer, Object& o, DrawState s) {
  if (!o.ActiveInHierarchy()) return;
  // A group at 0.5 inside another at 0.5 gives 0.25, or 0.5 if it ignores its parents.
  if (auto* g = LiveOn<CanvasGroup>(o)) s.alpha = g->ignoreParentGroups ? g->alpha : s.alpha * g->alpha;
  if (auto* c = LiveOn<Canvas>(o)) {
    s.sortingLayer = c->EffectiveLayer();
    s.order = c->EffectiveOrder();
  }
  auto item = [&](const Component& c) {
    DrawItem d;
    d.transform = c.GetTransform().LocalToWorld();
    d.tint = Color{1, 1, 1, s.alpha};
    d.sortingLayer = s.sortingLayer;
    d.order = s.order;
    d.layer = s.layer;
    d.mask = s.mask;
    return d;
  };
  auto graphic = [&](const Graphic& g) {
    DrawItem d = item(g);
    d.mesh = &g.GetMesh();
    d.texture = g.MainTexture();
    d.material = g.GetMaterial().get();
    return d;
  };
  Mask* mask = LiveOn<Mask>(o);
  MaskId inner = s.mask;
  for (auto& component : o.Components()) {
    auto* g = dynamic_cast<Graphic*>(component.get());
    if (!g || !g->IsActiveAndEnabled()) continue;
    // The first enabled graphic makes the mask, and once `inner` differs later graphics add none.
    // This comes before the showMaskGraphic test, so a hidden graphic still cuts. Without an
    // enabled graphic the subtree stays uncut.
    if (mask && inner == s.mask) inner = renderer.AddMask(graphic(*g), s.mask);  // its shape cuts the subtree
    if (mask && !mask->showMaskGraphic) continue;
    // Alpha 0 skips the item but not the children, as a group below may ignore its parents and be
    // visible.
    if (s.alpha > 0 && !g->GetMesh().Empty()) Queue(graphic(*g));
  }
  TextSystem* texts = TextSystem::Current();
  if (const Text* text = LiveOn<Text>(o); text && texts && s.alpha > 0) {
    const GlyphPages& pages = texts->Pages();
    // The mesh index is also the glyph page number, so skipping empty meshes must not shift p.
    for (std::size_t p = 0; p < text->Meshes().size(); ++p) {
      if (text->Meshes()[p].Empty()) continue;
      DrawItem d = item(*text);
      d.mesh = &text->Meshes()[p];
      d.texture = pages.Page(static_cast<int>(p)).get();
      d.material = GlyphPages::Material().get();
      Queue(d);
    }
  }
  // Switched only now, so the object's own graphics and texts keep the outer mask and just the
  // children get the new one. A RectMask below is then added inside it.
  s.mask = inner;
  if (auto* r = LiveOn<RectMask>(o)) {
    DrawItem shape;
    shape.mesh = &r->Shape();
    shape.transform = o.GetTransform().LocalToWorld();
    s.mask = renderer.AddMask(shape, s.mask);
  }
  for (auto& child : o.Children()) Draw(renderer, *child, s);
}

}  // namespace eng
