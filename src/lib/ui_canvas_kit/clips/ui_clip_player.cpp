/*
 * Shows an animated figure inside a canvas by drawing its renderers into a texture that the image
 * displays. PlaySequences makes or reuses the figure, fills the queue and starts it; each
 * sequence's end callback then calls PlayNext for the following one. Drawing runs apart from that
 * chain, once per LateUpdate, and uses the part list that MakeFigure collected and sorted.
 */
#include "lib/ui_canvas_kit/clips/ui_clip_player.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/type.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"

namespace zintra {

namespace {
// Far from anything a camera looks at; its renderers are off besides.
constexpr glm::vec3 kBackstage{-10000, -10000, 0};
}  // namespace

void UIClipPlayer::Describe(eng::TypeBuilder<UIClipPlayer>& t) {
  t.Base<eng::Component>()
      .Field<&UIClipPlayer::_image>("image", eng::Required)
      .Field<&UIClipPlayer::_figureAddress>("figure", eng::AssetAddress)
      .Field<&UIClipPlayer::_sequences>("sequences")
      .InjectOptional<&UIClipPlayer::_templates>("templates")
      .InjectOptional<&UIClipPlayer::_renderer>("renderer");
}

void UIClipPlayer::Start() {
  // A figure that already exists means PlaySequences was called before Start, and the authored
  // sequences must not replace what it began.
  if (!_figure && !_sequences.empty()) PlaySequences(_sequences);
}

void UIClipPlayer::MakeFigure(const std::string& address) {
  if (_figure) _figure->Destroy();
  _figure = {};
  // The parts are raw pointers into the figure just destroyed, so the list is emptied before any
  // early return.
  _parts.clear();
  if (!_templates || address.empty() || !GetObject().GetScene()) return;
  eng::Object& figure = _templates->Instantiate(address, *GetObject().GetScene());
  figure.GetTransform().SetLocalPosition(kBackstage);
  _figure = eng::Ref<eng::Object>(figure);
  figure.GetAllInChildren<eng::RendererComponent>(_parts, true);
  for (auto* part : _parts) part->SetEnabled(false);  // drawn here only
  // Back to front as the renderer sorts them: layer, order, then tree order.
  std::vector<std::pair<std::size_t, eng::RendererComponent*>> ranked;
  // Each part keeps its tree index because std::sort is not stable; the index settles ties between
  // equal layers and orders.
  for (std::size_t i = 0; i < _parts.size(); ++i) ranked.emplace_back(i, _parts[i]);
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    const auto ia = a.second->Item(), ib = b.second->Item();
    if (ia.sortingLayer != ib.sortingLayer) return ia.sortingLayer < ib.sortingLayer;
    return ia.order != ib.order ? ia.order < ib.order : a.first < b.first;
  });
  for (std::size_t i = 0; i < ranked.size(); ++i) _parts[i] = ranked[i].second;
  _player = std::make_unique<SequencePlayer>(figure);
}

void UIClipPlayer::PlaySequences(std::vector<std::string> sequences, std::string figure, bool loop) {
  // An empty name means the address used last, which at first is the authored one.
  if (figure.empty()) figure = _figureAddress;
  // The same address keeps the figure, so playing new sequences on it costs no new instance.
  if (!_figure || figure != _figureAddress) MakeFigure(figure);
  _figureAddress = std::move(figure);
  _queue = std::move(sequences);
  _next = 0;
  _loop = loop;
  PlayNext();
  // Draws at once, so the image does not wait for the next LateUpdate to show the new figure.
  Draw();
}

void UIClipPlayer::PlayNext() {
  // With two looping names `_next` is 2 after the second and wraps to 0. An empty queue still
  // fails the next check, so it cannot loop on nothing.
  if (_loop && _next >= _queue.size()) _next = 0;
  if (!_player || _next >= _queue.size()) return;
  // The callback may run after this component is gone, so it holds a checked reference and not
  // `this`.
  eng::Ref<UIClipPlayer> self(*this);
  _player->Play(_queue[_next++], [self] {
    if (self) self->PlayNext();
  });
}

void UIClipPlayer::LateUpdate(const eng::FrameTime&) {
  Draw();
}

void UIClipPlayer::Draw() {
  if (!_figure || !_renderer || !_image) return;
  auto* rect = dynamic_cast<eng::RectTransform*>(&_image->GetTransform());
  if (!rect) return;
  const glm::vec2 size = rect->sizeDelta;
  // An image with no area still gets a target of one pixel.
  const int w = std::max(1, int(size.x)), h = std::max(1, int(size.y));
  if (!_target) {
    _target = std::make_unique<eng::RenderTarget>(w, h);
    _image->SetTexture(_target->GetTexture());
  }
  const glm::vec2 pivot = rect->pivot;
  const glm::vec3 origin = _figure->GetTransform().Position();
  const float k = kUnitsPerClipUnit;
  // The view spans the image's size in clip units around the figure's origin. A 400 by 200 image
  // with its pivot at the centre and the origin at x -10000 sees x from -10002 to -9998, four
  // units wide.
  const glm::mat4 view =
      glm::ortho(origin.x - pivot.x * size.x / k, origin.x + (1 - pivot.x) * size.x / k,
                 origin.y - pivot.y * size.y / k, origin.y + (1 - pivot.y) * size.y / k, -1000.f, 1000.f);
  bool first = true;
  for (auto* part : _parts) {
    if (!part->GetObject().ActiveInHierarchy()) continue;
    part->RebuildIfDirty();
    _renderer->DrawNow(*_target, view, part->Item(), first);
    // Cleared only after a part was really drawn, so when the leading parts are inactive the first
    // active one still passes true.
    first = false;
  }
}

void UIClipPlayer::OnDestroy() {
  // The target goes with this component, so the image lets go of its texture, unless it has been
  // given another one since.
  if (_image && _target && _image->GetTexture() == _target->GetTexture()) _image->SetTexture(nullptr);
  // The figure was instantiated into the scene and not under this object, so it has to be
  // destroyed explicitly.
  if (_figure) _figure->Destroy();
}

namespace {
const eng::RegisterType<UIClipPlayer> registered;
}

}  // namespace zintra
