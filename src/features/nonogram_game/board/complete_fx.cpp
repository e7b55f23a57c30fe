/*
 * Animates progress on the board by turning a growing radius, or a step along a lane, into
 * per-cell colour changes. PlayAsync takes a copy of the board's colours, builds a CompleteWave
 * from them and feeds it a new radius each frame; Gather admits cells whose near edge the radius
 * has passed, and Step and Finish hand colours back through a callback. The wave keeps cursors and
 * thresholds that only move forward, so radii must not shrink and one instance serves one run.
 * Both coroutines look again at their scene object after each wait, since it may be gone by then.
 */
#include "features/nonogram_game/board/complete_fx.h"

#include <algorithm>
#include <cmath>

#include "engine/device/device.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "features/nonogram_game/board/board_view.h"

namespace zintra::nonogram {

namespace {

// Every (X, Y) with 1 <= Y < X <= 14 (one octant, the axes and diagonals left out), X in bits 24-31,
// Y in 16-23 and D = 2 (X^2 + Y^2 - X - Y) + 1 in 0-15, by D and then X: D / 2 is the squared distance
// from a cell's centre to the nearest corner of the cell X right and Y up of it.
constexpr std::array<std::uint32_t, 91> kSeq{
    0x02010005, 0x0301000D, 0x03020011, 0x04010019, 0x0402001D, 0x04030025, 0x05010029, 0x0502002D,
    0x05030035, 0x0601003D, 0x05040041, 0x06020041, 0x06030049, 0x06040055, 0x07010055, 0x07020059,
    0x07030061, 0x06050065, 0x0704006D, 0x08010071, 0x08020075, 0x0705007D, 0x0803007D, 0x08040089,
    0x07060091, 0x09010091, 0x09020095, 0x08050099, 0x0903009D, 0x090400A9, 0x080600AD, 0x0A0100B5,
    0x090500B9, 0x0A0200B9, 0x0A0300C1, 0x080700C5, 0x090600CD, 0x0A0400CD, 0x0A0500DD, 0x0B0100DD,
    0x0B0200E1, 0x090700E5, 0x0B0300E9, 0x0A0600F1, 0x0B0400F5, 0x09080101, 0x0B050105, 0x0A070109,
    0x0C010109, 0x0C02010D, 0x0C030115, 0x0B060119, 0x0C040121, 0x0A080125, 0x0B070131, 0x0C050131,
    0x0D010139, 0x0D02013D, 0x0A090145, 0x0C060145, 0x0D030145, 0x0B08014D, 0x0D040151, 0x0C07015D,
    0x0D050161, 0x0B09016D, 0x0E01016D, 0x0E020171, 0x0D060175, 0x0C080179, 0x0E030179, 0x0E040185,
    0x0D07018D, 0x0B0A0191, 0x0E050195, 0x0C090199, 0x0D0801A9, 0x0E0601A9, 0x0C0A01BD, 0x0E0701C1,
    0x0D0901C9, 0x0E0801DD, 0x0C0B01E5, 0x0D0A01ED, 0x0E0901FD, 0x0D0B0215, 0x0E0A0221, 0x0D0C0241,
    0x0E0B0249, 0x0E0C0275, 0x0E0D02A5,
};

}  // namespace

const std::array<std::uint32_t, 91>& CompleteWave::Table() {
  return kSeq;
}

std::pair<float, float> CompleteWave::RecommendDurationAndMarginForGridSize(int size) {
  if (size <= 5) return {1.4f, 0.9f};
  if (size <= 10) return {1.8f, 1.2f};
  return {2.0f, 1.4f};
}

// Measures to the outer corner of the farthest cell, hence the added half cell. For size 10 and
// cell (2, 7) both axes give 7.5, so the result is about 10.61.
float CompleteWave::CalculateFarCornerDist(int size, int x, int y) {
  float fx = static_cast<float>(std::max(x, size - 1 - x)) + 0.5f;
  float fy = static_cast<float>(std::max(y, size - 1 - y)) + 0.5f;
  return std::sqrt(fx * fx + fy * fy);
}

// The colours are moved into _start, so the body must read _start and not the emptied parameter.
// It needs one colour for each of the n * n cells. Fading cells keep their starting red, green and
// blue, so only their opacity changes.
CompleteWave::CompleteWave(const LevelData& level, std::vector<eng::Color> start, Coord centre, float margin)
    : _n(level.Size()), _start(std::move(start)), _centre(centre), _margin(margin) {
  _end.resize(_start.size());
  for (int i = 0; i < _n * _n; ++i) {
    if (level[i] == CellType::Fill) {
      auto c = level.Colors().colors[i];
      _end[i] = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    } else {
      _end[i] = _start[i].WithAlpha(0);  // crosses and blanks fade out
    }
  }
  _endRadius = CalculateFarCornerDist(_n, centre.x, centre.y) + margin;
  _targets.reserve(static_cast<std::size_t>(_n * _n));
}

// Drops offsets that fall off the board, which lets Gather mirror rings without checking bounds.
// The margin is added to the outer distance only: a cell starts when the radius touches it but
// takes longer to finish.
void CompleteWave::Add(int dx, int dy, float inner, float outer) {
  int x = _centre.x + dx, y = _centre.y + dy;
  if (x < 0 || x >= _n || y < 0 || y >= _n) return;
  _targets.push_back({static_cast<std::uint16_t>(y * _n + x), inner, outer + _margin});
}

// Three cursors admit cells on the axes, on the diagonals and in between. The loops catch up over
// several rings when a slow frame makes the radius jump, and no cell is admitted twice.
void CompleteWave::Gather(float r) {
  while (r > _axisThreshold) {
    const int s = _axisS;
    // Near edge and far corner of a cell s steps along an axis: s = 3 gives 2.5 and about 3.54.
    // For s = 0 the inner distance is -0.5, matching the first threshold.
    float inner = static_cast<float>(s) - 0.5f, outer = std::sqrt((s + 0.5f) * (s + 0.5f) + 0.25f);
    if (s == 0) {
      Add(0, 0, inner, outer);  // all four directions are the centre itself
    } else {
      Add(s, 0, inner, outer), Add(0, s, inner, outer), Add(-s, 0, inner, outer), Add(0, -s, inner, outer);
    }
    _axisThreshold += 1;
    ++_axisS;
  }
  while (r > _diagThreshold) {
    const float s = static_cast<float>(_diagS);
    // The near corner lies at sqrt(2) * (s - 0.5), so s = 1 gives 0.707, the initial threshold,
    // and each further ring adds sqrt(2).
    float inner = std::sqrt(2 * s * s - 2 * s + 0.5f), outer = std::sqrt(2 * s * s + 2 * s + 1);
    Add(_diagS, _diagS, inner, outer), Add(_diagS, -_diagS, inner, outer);
    Add(-_diagS, _diagS, inner, outer), Add(-_diagS, -_diagS, inner, outer);
    _diagThreshold += 1.4142135f;
    ++_diagS;
  }
  while (r > _tableThreshold && _tablePos < kSeq.size()) {
    const std::uint32_t d = kSeq[_tablePos] & 0xFFFF;
    // Entries with equal D share one threshold and must join together: (5, 4) and (6, 2) both have
    // D = 65 and start at about 5.70.
    for (; _tablePos < kSeq.size() && (kSeq[_tablePos] & 0xFFFF) == d; ++_tablePos) {
      int X = static_cast<int>(kSeq[_tablePos] >> 24), Y = static_cast<int>((kSeq[_tablePos] >> 16) & 0xFF);
      float half = static_cast<float>(d) / 2;
      // For (2, 1), D is 5: inner is sqrt(2.5), about 1.58, and outer is sqrt(2.5 + 6), about
      // 2.92, the cell's far corner.
      float inner = std::sqrt(half), outer = std::sqrt(half + 2.0f * static_cast<float>(X + Y));
      for (auto [a, b] : {std::pair{X, Y}, {X, -Y}, {-X, Y}, {-X, -Y}, {Y, X}, {Y, -X}, {-Y, X}, {-Y, -X}})
        Add(a, b, inner, outer);
    }
    // After the last entry there is no next distance to read; the position check in the outer loop
    // then ends the table for good.
    if (_tablePos < kSeq.size())
      _tableThreshold = std::sqrt(static_cast<float>(kSeq[_tablePos] & 0xFFFF) / 2);
  }
}

eng::Task<> CompleteFx::PlayAsync(std::shared_ptr<const LevelData> level, eng::Ref<BoardView> view,
                                  Coord centre, float duration, float margin) {
  if (!view) co_return;
  const int n = level->Size();
  std::vector<eng::Color> start(static_cast<std::size_t>(n * n));
  for (int i = 0; i < n * n; ++i) start[i] = view->GetColor(i);
  CompleteWave wave(*level, std::move(start), centre, margin);
  const float end = wave.EndRadius();
  for (float t = 0; t <= duration;) {
    t += eng::Scheduler::Current() ? eng::Scheduler::Current()->Time().deltaTime : 1 / 60.0f;
    // Maps time to a radius from -0.5, where not even the centre has joined, to the end radius.
    // With an end of 10, half the time gives 4.75. The clamp keeps a long last frame from
    // overshooting.
    float r = (end + 0.5f) * std::clamp(t / duration, 0.0f, 1.0f) - 0.5f;
    if (!view) co_return;
    wave.Step(r, [&](int cell, const eng::Color& c) { view->InternalSetColor(cell, c); });
    co_await eng::NextFrame();
  }
  if (view) wave.Finish([&](int cell, const eng::Color& c) { view->InternalSetColor(cell, c); });
}

// Takes the player by value so that the coroutine frame owns a copy; the object PlayAsync was
// called on may be gone after the first wait.
eng::Task<> LaneCompleteEffectPlayer::Spread(LaneCompleteEffectPlayer self, Lane lane, Coord from) {
  if (!self._root) co_return;
  eng::TheDevice().haptics.Impact(eng::HapticImpact::Light);
  auto holder = eng::Object::Create("LaneEffect", true);
  auto& parent = *holder;
  holder->SetParent(self._root.Get());
  holder->SetSiblingIndex(0);  // under the board's other effects
  auto& rect = static_cast<eng::RectTransform&>(parent.GetTransform());
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.sizeDelta = {0, 0};
  auto& group = parent.Add<eng::CanvasGroup>();
  group.blocksRaycasts = false;
  eng::Ref<eng::Object> alive(&parent);
  const int n = self._level->Size(), p = lane.IsHorizontal() ? from.x : from.y;
  // The longer side sets the number of steps. With n = 10 and p = 3 there are 6: both sides grow
  // until i = 3, then only the upper one.
  const int steps = std::max(p, n - 1 - p);
  auto at = [&](int position) {
    return lane.IsHorizontal() ? Coord{position, lane.index} : Coord{lane.index, position};
  };
  for (int i = 0; i <= steps; ++i) {
    if (!alive) co_return;
    if (p - i >= 0) self.CreateTile(parent, at(p - i));
    // Skipping i = 0 here keeps the starting cell from getting two overlapping tiles.
    if (i > 0 && p + i < n) self.CreateTile(parent, at(p + i));
    co_await eng::NextFrame();
  }
  if (!alive) co_return;
  eng::Tweens::Fade(group, 0, 0.3f).SetDelay(0.3f);
  // Outlasts the 0.3 s delay and 0.3 s fade started above, so the tiles are not destroyed while
  // still visible.
  co_await eng::Delay(1.3);
  if (alive) alive->Destroy();
}

void LaneCompleteEffectPlayer::CreateTile(eng::Object& parent, Coord cell) const {
  auto tile = eng::Object::Create("Tile", true);
  auto& object = *tile;
  tile->SetParent(&parent);
  auto& rect = static_cast<eng::RectTransform&>(object.GetTransform());
  rect.anchorMin = rect.anchorMax = {0, 0};
  // Cells are 100 units wide and placed by their centre, so cell (2, 0) sits at (250, 50).
  rect.anchoredPosition = {100.0f * static_cast<float>(cell.x) + 50,
                           100.0f * static_cast<float>(cell.y) + 50};
  rect.sizeDelta = {100, 100};
  rect.SetDirty();
  auto& image = object.Add<eng::Graphic>();
  image.raycastTarget = false;
  eng::Color c = (*_level)[cell.ToIndex(_level->Size())] == CellType::Fill ? _positive : _negative;
  image.SetColor(c.WithAlpha(0));
  eng::Tweens::ColorTo(image, c, 0.05f);
}

}  // namespace zintra::nonogram
