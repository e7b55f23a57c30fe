/*
 * Draws the lesson overlays and takes them away by number. A Play method makes sure the layer
 * objects exist, asks TutorialEffectGeometry for positions in board units, builds the catalog's
 * template under a layer or the root, and registers the object under a fresh token. Stop destroys
 * that object and forgets the token. The geometry functions use only their arguments, so they can
 * be checked without a scene. The touch guide alone keeps running after its Play call, in a
 * detached coroutine that ends once its object is gone.
 */
#include "features/nonogram_tutorial/tutorial_effects.h"

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_image.h"

namespace zintra::nonogram {

namespace {

const eng::RegisterType<TutorialEffectCatalog> registered;

// The cast is unchecked: it holds only for objects whose transform is a RectTransform.
eng::RectTransform& RectOf(eng::Object& o) {
  return static_cast<eng::RectTransform&>(o.GetTransform());
}

// A zero-sized child pinned to the parent's bottom-left corner. Under the root its children
// therefore keep the board's coordinates, and turning it pivots about that corner. The local
// handle ends with this function, so the returned reference relies on the parent's hold.
eng::Object& NewChild(eng::Object& parent, std::string name) {
  auto object = eng::Object::Create(std::move(name), true);
  auto& ref = *object;
  object->SetParent(&parent);
  auto& r = RectOf(ref);
  r.anchorMin = r.anchorMax = r.pivot = {0, 0};
  r.anchoredPosition = {0, 0};
  r.sizeDelta = {0, 0};
  r.SetDirty();
  return ref;
}

// The pivot moves to the middle because a Box is given by its centre.
void PlaceBox(eng::Object& o, TutorialEffectGeometry::Box box) {
  auto& r = RectOf(o);
  r.anchorMin = r.anchorMax = {0, 0};
  r.pivot = {0.5f, 0.5f};
  r.anchoredPosition = box.centre;
  r.sizeDelta = box.size;
  r.SetDirty();
}

std::string LaneName(Lane lane) {
  return fmt::format("{}:{}", lane.IsHorizontal() ? 'H' : 'V', lane.index);
}

// The finger's round: it appears on the first cell, slides to the last, fades, and starts again,
// until it is stopped or the board goes.
eng::Task<> LoopTouchGuide(eng::Ref<eng::Object> guide, glm::vec2 from, glm::vec2 to) {
  // Without a CanvasGroup there is nothing to fade, and the loop ends before it starts.
  auto* group = guide ? guide->Get<eng::CanvasGroup>() : nullptr;
  if (!group) co_return;
  auto& rect = RectOf(*guide);
  rect.SetLocalScale({0.6f, 0.6f, 1});
  eng::Tweens::Scale(rect, 1, 0.6f);
  group->alpha = 0;
  eng::Tweens::Fade(*group, 1, 0.6f);
  // The tweens aren't awaited, so each delay has to outlast them: 0.8 s covers the 0.6 s entrance,
  // 2.6 s the 2 s slide with its 0.3 s fade, and 0.4 s the fade back in. One round takes 3 s.
  co_await eng::Delay(0.8);
  while (guide) {
    eng::Tweens::AnchorPos(rect, to, 2).SetEase(eng::EaseType::InOutQuad);
    eng::Tweens::Fade(*group, 0, 0.3f).SetDelay(2);
    co_await eng::Delay(2.6);
    // The guide may have been stopped during the delay, and `rect` and `group` go with it, so the
    // Ref is tested after each wait before they are used.
    if (!guide) co_return;
    rect.anchoredPosition = from;
    rect.SetDirty();
    eng::Tweens::Fade(*group, 1, 0.3f);
    co_await eng::Delay(0.4);
  }
}

}  // namespace

void TutorialEffectCatalog::Describe(eng::TypeBuilder<TutorialEffectCatalog>& t) {
  t.Base<eng::Component>()
      .Field<&TutorialEffectCatalog::laneArrow>("laneArrow", eng::AssetAddress)
      .Field<&TutorialEffectCatalog::laneDimmed>("laneDimmed", eng::AssetAddress)
      .Field<&TutorialEffectCatalog::highlightCell>("highlightCell", eng::AssetAddress)
      .Field<&TutorialEffectCatalog::touchGuide>("touchGuide", eng::AssetAddress)
      .Field<&TutorialEffectCatalog::blockFrame>("blockFrame", eng::AssetAddress)
      .Field<&TutorialEffectCatalog::blockDashColors>("blockDashColors");
}

// On a board of 10, row 3 gives cell (-1, 3), centre (-50, 350), unturned. Column 3 gives cell (3,
// 10), centre (350, 1050), turned by -90.
TutorialEffectGeometry::Placement TutorialEffectGeometry::LaneArrow(Lane lane, int boardSize) {
  const int position = lane.IsHorizontal() ? -1 : boardSize;
  return {CellCentre(CoordOf(lane, position)), lane.IsHorizontal() ? 0.f : -90.f};
}

std::array<TutorialEffectGeometry::Box, 2> TutorialEffectGeometry::Spotlight(Lane lane, int boardSize) {
  // `d` lanes lie before the lit one and `e` after it. On a board of 10, row 4 has d = 4 and e =
  // 5: the first box covers y 0 to 400, the second is centred at (10 - 2.5) * 100 = 750 and covers
  // 500 to 1000, leaving 400 to 500 clear. They are floats so that e / 2 keeps its half.
  const float s = static_cast<float>(boardSize), d = lane.index, e = s - d - 1;
  // The box after the lane is centred on its own middle, half a cell off for an odd count of cells.
  if (lane.IsHorizontal())
    return {Box{{s * 50, d * 50}, {s * 100, d * 100}}, Box{{s * 50, (s - e / 2) * 100}, {s * 100, e * 100}}};
  return {Box{{d * 50, s * 50}, {d * 100, s * 100}}, Box{{(s - e / 2) * 100, s * 50}, {e * 100, s * 100}}};
}

// A block of 3 from position 2 on row 1 gets corner (190, 90) and size 320 by 120, round cells
// that span 200 to 500 by 100 to 200. On column 1 the corner is (210, 190): the quarter turn
// swings the height to the left, so the frame covers x 90 to 210 and y 190 to 510. `reverse` flips
// for columns because y grows upwards: unreversed, a row is drawn from the left and a column from
// the top.
TutorialEffectGeometry::Frame TutorialEffectGeometry::BlockFrame(Lane lane, LaneSpan block, bool reverse) {
  const float n = static_cast<float>(block.Length());
  const Coord first = CoordOf(lane, block.begin);
  const glm::vec2 size{n * 100 + 20, 120};
  if (lane.IsHorizontal()) return {{first.x * 100.f - 10, first.y * 100.f - 10}, size, 0, reverse};
  return {{first.x * 100.f + 110, first.y * 100.f - 10}, size, 90, !reverse};
}

TutorialEffectPlayer::TutorialEffectPlayer(eng::Object& root, const TutorialEffectCatalog& catalog,
                                           eng::Templates& templates, int boardSize)
    : _root(root), _catalog(catalog), _templates(templates), _boardSize(boardSize) {}

// Runs its body once; later calls return at the first line. The creation order is the drawing
// order, so the dark boxes lie beneath the block frames, cell frames and finger.
void TutorialEffectPlayer::Init() {
  if (_laneHighlightRoot) return;
  if (!_root) throw eng::DeadRefError("the board's effect root");
  _laneHighlightRoot = eng::Ref<eng::Object>(NewChild(*_root, "LaneHighlights"));
  _blockHighlightRoot = eng::Ref<eng::Object>(NewChild(*_root, "BlockHighlights"));
  _cellHighlightRoot = eng::Ref<eng::Object>(NewChild(*_root, "CellHighlights"));
  _touchGuideRoot = eng::Ref<eng::Object>(NewChild(*_root, "TouchGuides"));
}

// Numbers only count up, so a token kept after its overlay was stopped can't come to mean a newer
// one.
TutorialEffectPlayer::Token TutorialEffectPlayer::Register(eng::Object& object) {
  const Token token = _nextToken++;
  _instances[token] = eng::Ref<eng::Object>(object);
  return token;
}

// `position` is where the template's own pivot lands, measured from the parent's bottom-left
// corner. Callers that need another pivot set it afterwards.
eng::Object& TutorialEffectPlayer::Spawn(const std::string& address, eng::Object& parent,
                                         glm::vec2 position) {
  auto& placed = eng::Place(_templates.Build(address, /*underRect=*/true), &parent, nullptr, {},
                            eng::Activation::Active);
  auto& r = RectOf(placed);
  r.anchorMin = r.anchorMax = {0, 0};
  r.anchoredPosition = position;
  r.SetDirty();
  return placed;
}

TutorialEffectPlayer::Token TutorialEffectPlayer::PlayLaneArrow(Lane lane) {
  Init();
  const auto at = TutorialEffectGeometry::LaneArrow(lane, _boardSize);
  // Straight under the root, so it draws over every other overlay.
  auto& arrow = Spawn(_catalog.laneArrow, *_root, at.position);
  arrow.GetTransform().SetLocalEulerZ(at.rotation);
  return Register(arrow);
}

TutorialEffectPlayer::Token TutorialEffectPlayer::PlayLaneHighlight(Lane lane) {
  Init();
  // Both boxes hang under one holder, and only the holder is registered, so one token removes the
  // pair.
  auto& holder = NewChild(*_laneHighlightRoot, LaneName(lane));
  holder.SetSiblingIndex(0);
  for (const auto& box : TutorialEffectGeometry::Spotlight(lane, _boardSize))
    PlaceBox(Spawn(_catalog.laneDimmed, holder, box.centre), box);
  return Register(holder);
}

TutorialEffectPlayer::Token TutorialEffectPlayer::PlayBlockHighlight(Lane lane, LaneSpan block, bool reverse,
                                                                     int colorIndex) {
  Init();
  // The holder carries the position and the turn, while the frame inside it only grows in width.
  // The growth is thus the same for rows and columns.
  auto& holder = NewChild(*_blockHighlightRoot, fmt::format("{}:{}", block.begin, block.end));
  const Token token = Register(holder);
  if (colorIndex < 0 || colorIndex >= static_cast<int>(_catalog.blockDashColors.size()))
    throw std::out_of_range(
        fmt::format("block colour {} of {}", colorIndex, _catalog.blockDashColors.size()));
  const auto frame = TutorialEffectGeometry::BlockFrame(lane, block, reverse);
  auto& turn = RectOf(holder);
  turn.anchoredPosition = frame.position;
  turn.SetLocalEulerZ(frame.rotation);
  turn.SetDirty();
  // The frame is drawn out from one end of the block to the other.
  auto& drawn = Spawn(_catalog.blockFrame, holder, {frame.fromFarEnd ? frame.size.x : 0, 0});
  auto& r = RectOf(drawn);
  // The pivot sits on the end that stays still. From the far end it is the right edge, placed at x
  // = 320 for a block of 3, so the growing width reaches left.
  r.pivot = {frame.fromFarEnd ? 1.f : 0.f, 0};
  r.sizeDelta = {0, frame.size.y};
  r.SetDirty();
  if (auto* image = drawn.Get<eng::SpriteImage>()) image->SetColor(_catalog.blockDashColors[colorIndex]);
  eng::Tweens::SizeDeltaX(r, frame.size.x, kBlockDrawSeconds).SetEase(eng::EaseType::InOutQuad);
  return token;
}

TutorialEffectPlayer::Token TutorialEffectPlayer::PlayCellHighlight(Coord cell) {
  Init();
  return Register(
      Spawn(_catalog.highlightCell, *_cellHighlightRoot, TutorialEffectGeometry::CellCentre(cell)));
}

TutorialEffectPlayer::Token TutorialEffectPlayer::PlayTouchGuide(Coord from, Coord to) {
  Init();
  const glm::vec2 a = TutorialEffectGeometry::CellCentre(from), b = TutorialEffectGeometry::CellCentre(to);
  auto& guide = Spawn(_catalog.touchGuide, *_touchGuideRoot, a);
  // Has to be there before the loop starts, since the loop looks the group up once and gives up
  // without it.
  if (!guide.Get<eng::CanvasGroup>()) guide.Add<eng::CanvasGroup>();
  const Token token = Register(guide);
  // Nobody awaits the loop. It holds a Ref and copies of the two points, and nothing of this
  // player.
  eng::Forget(LoopTouchGuide(eng::Ref<eng::Object>(guide), a, b));
  return token;
}

// The object may have gone already, along with the board; the entry is erased all the same. Until
// then IsLive stays true, as it looks at the entry and not at the object.
void TutorialEffectPlayer::Stop(Token token) {
  auto it = _instances.find(token);
  if (it == _instances.end()) throw std::out_of_range(fmt::format("no tutorial effect {}", token));
  if (auto* object = it->second.Get()) object->Destroy();
  _instances.erase(it);
}

}  // namespace zintra::nonogram
