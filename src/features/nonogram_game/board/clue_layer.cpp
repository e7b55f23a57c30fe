/*
 * Builds the clue strips and keeps their look in step with play. ClueLayer::Initialize creates a
 * row lane and a column lane for each index, turns the lane's blocks into numbers and lets
 * ClueLane lay them out; later calls find their lane through GetClueLane. It appends to its lane
 * lists, so it is meant to run once, before the other calls. Highlight, blink and completion all
 * drive the alpha of a lane's number group, and _restAlpha is the value they return to. The
 * strip's colour is separate, so darkening it leaves the numbers alone.
 */
#include "features/nonogram_game/board/clue_layer.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "modules/game_asset/color_chipset.h"

namespace zintra::nonogram {

namespace {

const eng::RegisterType<ClueLane> laneType;
const eng::RegisterType<ClueLayer> layerType;

constexpr float kDigitWidth = 0.6f;  // of the font size

eng::RectTransform& RectOf(eng::Object& o) {
  return static_cast<eng::RectTransform&>(o.GetTransform());
}

eng::Object& NewChild(eng::Object& parent, std::string name) {
  auto object = eng::Object::Create(std::move(name), true);
  auto& ref = *object;
  object->SetParent(&parent);
  return ref;
}

// Both anchors sit on the parent's lower-left corner, so the position is measured from there and
// sizeDelta is the full size. The fields are written directly, hence the SetDirty.
void Place(eng::RectTransform& r, glm::vec2 at, glm::vec2 size, glm::vec2 pivot) {
  r.anchorMin = r.anchorMax = {0, 0};
  r.pivot = pivot;
  r.anchoredPosition = at;
  r.sizeDelta = size;
  r.SetDirty();
}

}  // namespace

void ClueLane::Describe(eng::TypeBuilder<ClueLane>& t) {
  t.Base<eng::Component>();
}

void ClueLane::Initialize(const ClueLayoutConfig& config, const ColorChipset& chipset, const LaneClues& clues,
                          bool horizontal, bool laneCompleted, eng::SpritePtr strip) {
  // Kept for later colour changes, so the chipset has to outlive the lane.
  _chipset = &chipset;
  auto& self = GetObject();
  // The strip: left of the row, right edge on the board's; above the column, bottom on the board's.
  auto& bg = NewChild(self, "Strip");
  glm::vec2 stripSize = config.size;  // as seen on screen: a row strip is wide, a column strip tall
  Place(RectOf(bg), {0, 0}, stripSize, horizontal ? glm::vec2{1, 0.5f} : glm::vec2{0.5f, 0});
  _background = &bg.Add<eng::SpriteImage>();
  _background->SetSprite(std::move(strip));
  _background->type = eng::ImageType::Sliced;
  // The floor keeps a multiplier of 0 from dividing by zero; the border scale then stops at 100.
  _background->borderScale = 1 / std::max(config.ppuMultiplier, 0.01f);
  _background->raycastTarget = false;
  _background->SetColor(chipset[laneCompleted ? ColorChip::Clue_BgDimmed : ColorChip::Clue_BgNormal]);

  auto& root = NewChild(self, "Numbers");
  Place(RectOf(root), {0, 0}, {0, 0}, {0.5f, 0.5f});
  _group = &root.Add<eng::CanvasGroup>();
  _restAlpha = laneCompleted ? chipset.CompleteLaneClueAlpha() : 1;
  _group->alpha = _restAlpha;
  const int count = static_cast<int>(clues.numbers.size());
  std::vector<glm::vec2> at(static_cast<std::size_t>(count));
  float extent, limit;
  if (horizontal) {
    // Right-aligned, from the board's edge leftwards; a digit is as wide as the interface font's.
    float x = -config.paddingRight;
    // Walks from the last number to the first, since the last stands nearest the board. With font
    // size 20, spacing 5 and right padding 10, the clue 3 12 puts the 12 (24 wide) at -22 and the
    // 3 (12 wide) at -45.
    for (int i = count - 1; i >= 0; --i) {
      float w = config.fontSize * (clues.numbers[i] < 10 ? kDigitWidth : 2 * kDigitWidth);
      at[i] = {x - w / 2, 0};
      x -= w + config.spacing;
    }
    // The loop steps one spacing too far, which is added back before measuring. In the example x
    // ends at -56, so the extent is 51 plus the left padding.
    extent = config.paddingLeft - (x + config.spacing);
    limit = config.size.x;
  } else {
    // Stacked upwards from the board's edge, the lowest block nearest the board.
    float h = config.fontSize * 0.73f, y = h / 2 + config.paddingBottom;
    // Here the first number is the lowest, so the loop runs forwards. At font size 100 a number
    // takes 73 units of height, and the first is centred 36.5 above the bottom padding.
    for (int i = 0; i < count; ++i) {
      at[i] = {0, y};
      y += h + config.spacing;
    }
    extent = config.paddingBottom + count * h + (count - 1) * config.spacing + config.paddingTop;
    limit = config.size.y;
  }
  // Only shrinks: an extent of 150 in a strip of 120 gives 0.8. The root has no size and sits at
  // the board's edge, so the numbers shrink towards that edge.
  _textScale = extent > limit ? limit / extent : 1;
  RectOf(root).SetLocalScale({_textScale, _textScale, 1});
  for (int i = 0; i < count; ++i) {
    auto& n = NewChild(root, std::to_string(i));
    Place(RectOf(n), at[i], {config.fontSize * 1.2f, config.fontSize}, {0.5f, 0.5f});
    auto& text = n.Add<eng::Text>();
    text.SetValue(std::to_string(clues.numbers[i]));
    text.SetFontSize(config.fontSize);
    // Bit i belongs to number i: a mask of 5 dims numbers 0 and 2.
    text.SetColor(chipset[(clues.completed >> i) & 1 ? ColorChip::Clue_Dimmed : ColorChip::Clue_Normal]);
    _numbers.push_back(&text);
  }
}

// Sets the colour at once, where PlayClueCompleted fades to it. An index past the last number is
// ignored in both.
void ClueLane::SetClueCompleted(int i, bool completed) {
  if (i < static_cast<int>(_numbers.size()))
    _numbers[i]->SetColor((*_chipset)[completed ? ColorChip::Clue_Dimmed : ColorChip::Clue_Normal]);
}

void ClueLane::PlayClueCompleted(int i) {
  if (i >= static_cast<int>(_numbers.size())) return;
  eng::Tweens::ColorTo(*_numbers[i], (*_chipset)[ColorChip::Clue_Dimmed], 0.3f);
}

// Strip and numbers jump to their flash colours, hold for 0.3 seconds and settle over the next
// 0.6.
void ClueLane::PlayLaneCompleted() {
  _background->SetColor((*_chipset)[ColorChip::Clue_BgEffect]);
  eng::Tweens::ColorTo(*_background, (*_chipset)[ColorChip::Clue_BgDimmed], 0.6f).SetDelay(0.3f);
  _group->alpha = 1;
  // Changed before the fade ends, so that RestoreAlpha or StopBlink called meanwhile already goes
  // to the completed alpha.
  _restAlpha = _chipset->CompleteLaneClueAlpha();
  eng::Tweens::Fade(*_group, _restAlpha, 0.6f).SetDelay(0.3f).SetEase(eng::EaseType::Linear);
  for (auto* n : _numbers) {
    // The number that finished the lane may still be fading from PlayClueCompleted; that tween
    // would overwrite the white flash.
    eng::Tweens::Kill(*n);
    n->SetColor(eng::Color::White());
    eng::Tweens::ColorTo(*n, (*_chipset)[ColorChip::Clue_Dimmed], 0.6f).SetDelay(0.3f);
  }
}

// Leaves _restAlpha untouched, so RestoreAlpha can undo it.
void ClueLane::SetAlpha(float a) {
  _group->alpha = a;
}

void ClueLane::RestoreAlpha() {
  _group->alpha = _restAlpha;
}

void ClueLane::SetBackgroundMultiply(bool on) {
  // Repeating a state does nothing. Darkening twice would save the darkened colour as the strip's
  // own and multiply it again, to about 0.46.
  if (on == _unmultiplied.has_value()) return;
  if (on) {
    // A running fade is brought to its end first, so the colour saved is the final one and no
    // tween writes over the darkened strip.
    eng::Tweens::Kill(*_background, /*complete=*/true);
    _unmultiplied = _background->GetColor();
    const auto c = *_unmultiplied;
    const float k = ClueLayer::kMultiply;
    _background->SetColor({c.r * k, c.g * k, c.b * k, c.a});
  } else {
    _background->SetColor(*_unmultiplied);
    _unmultiplied.reset();
  }
}

// Swings between full and half alpha, 0.25 seconds each way, until StopBlink kills it. Earlier
// fades on the group are killed first so that two tweens do not drive one alpha.
void ClueLane::PlayBlink() {
  eng::Tweens::Kill(*_group);
  _group->alpha = 1;
  eng::Tweens::Fade(*_group, 0.5f, 0.25f).SetLoops(-1, eng::LoopType::Yoyo).SetEase(eng::EaseType::InOutExpo);
}

void ClueLane::StopBlink() {
  eng::Tweens::Kill(*_group);
  _group->alpha = _restAlpha;
}

void ClueLayer::Describe(eng::TypeBuilder<ClueLayer>& t) {
  t.Base<eng::Component>()
      .Field<&ClueLayer::_horizontalStroke>("horizontalStroke")
      .Field<&ClueLayer::_verticalStroke>("verticalStroke")
      .Field<&ClueLayer::_strip>("strip");
}

// Blocks are numbered across the whole board, the mask within the lane: for a range starting at 7,
// finished block 8 sets bit 1. The mask has room for 32 numbers.
LaneClues ClueLayer::ConvertBlocksToClues(const LevelBlocks& blocks, const CompletedBlocks& completed,
                                          Lane lane) {
  auto range = blocks.GetBlockRange(lane);
  LaneClues clues;
  // Bit 0 is set along with the single 0, which is what dims it.
  if (range.Count() == 0) return {{0}, 1};
  for (int b = range.start; b < range.end; ++b) {
    clues.numbers.push_back(blocks[b].Length());
    if (completed[b]) clues.completed |= 1u << (b - range.start);
  }
  return clues;
}

void ClueLayer::Initialize(const BoardConfig& config, const ColorChipset& chipset, const LevelBlocks& blocks,
                           const CompletedBlocks& completed, const CompletedLanes& lanes) {
  _config = config;
  _boardSize = config.boardSize;
  const float cell = config.scale * 100;
  for (int i = 0; i < _boardSize; ++i)
    for (auto axis : {LaneAxis::Horizontal, LaneAxis::Vertical}) {
      Lane lane{axis, static_cast<std::uint8_t>(i)};
      bool row = axis == LaneAxis::Horizontal;
      auto& o = NewChild(GetObject(), (row ? "H" : "V") + std::to_string(i));
      // Rows hang on the board's left edge, columns on its top edge, each at the middle of its
      // cells. At scale 0.5 on a size 10 board, row 2 sits at (0, 125) and column 2 at (125, 500).
      Place(RectOf(o),
            row ? glm::vec2{0, cell * (i + 0.5f)} : glm::vec2{cell * (i + 0.5f), cell * _boardSize}, {0, 0},
            {0.5f, 0.5f});
      auto& clueLane = o.Add<ClueLane>();
      clueLane.Initialize(row ? config.horizontalClueLayout : config.verticalClueLayout, chipset,
                          ConvertBlocksToClues(blocks, completed, lane), row, lanes.IsCompleted(lane),
                          _strip);
      (row ? _horizontalLanes : _verticalLanes).push_back(&clueLane);
      _lanes.push_back(&clueLane);
    }
  // The cursor strips draw over the lanes.
  if (_horizontalStroke) {
    auto& l = config.horizontalClueLayout;
    // The extra 4 units go with the shift of 4 towards the board in ShowStrokesForCoord; the
    // column strip does the same with its height. Change them together.
    _horizontalStroke->Rect().sizeDelta = {l.size.x + l.strokeMargin.x + 4, l.size.y + l.strokeMargin.y};
    _horizontalStroke->Rect().SetDirty();
    _horizontalStroke->GetObject().SetSiblingIndex(GetObject().Children().size());
  }
  if (_verticalStroke) {
    auto& l = config.verticalClueLayout;
    _verticalStroke->Rect().sizeDelta = {l.size.x + l.strokeMargin.x, l.size.y + l.strokeMargin.y + 4};
    _verticalStroke->Rect().SetDirty();
    _verticalStroke->GetObject().SetSiblingIndex(GetObject().Children().size());
  }
  HideStrokes();
}

// Throws std::out_of_range for an index beyond the board, and for any index before Initialize.
ClueLane& ClueLayer::GetClueLane(Lane lane) {
  return *(lane.IsHorizontal() ? _horizontalLanes : _verticalLanes).at(lane.index);
}

// Recolours the numbers only; strips and resting alpha stay as they are. A lane without blocks is
// passed over, so its 0 stays dimmed.
void ClueLayer::ResetClueCompleted(const LevelBlocks& blocks, const CompletedBlocks& completed) {
  for (int i = 0; i < _boardSize; ++i)
    for (auto axis : {LaneAxis::Horizontal, LaneAxis::Vertical}) {
      Lane lane{axis, static_cast<std::uint8_t>(i)};
      auto range = blocks.GetBlockRange(lane);
      for (int b = range.start; b < range.end; ++b)
        GetClueLane(lane).SetClueCompleted(b - range.start, completed[b]);
    }
}

void ClueLayer::ShowStrokesForCoord(Coord coord) {
  const float cell = _config.scale * 100;
  if (_horizontalStroke) {
    _horizontalStroke->GetObject().SetActive(true);
    // At scale 0.5, row 3 puts the strip's y at 175.
    _horizontalStroke->Rect().anchoredPosition = {4, (coord.y + 0.5f) * cell};
    _horizontalStroke->Rect().SetDirty();
  }
  if (_verticalStroke) {
    _verticalStroke->GetObject().SetActive(true);
    _verticalStroke->Rect().anchoredPosition = {(coord.x + 0.5f) * cell, cell * _boardSize - 4};
    _verticalStroke->Rect().SetDirty();
  }
}

void ClueLayer::HideStrokes() {
  if (_horizontalStroke) _horizontalStroke->GetObject().SetActive(false);
  if (_verticalStroke) _verticalStroke->GetObject().SetActive(false);
}

// All lanes are dimmed before the chosen one is lifted, so the highlight can move straight to
// another lane without a stop in between.
void ClueLayer::StartHighlightLane(Lane lane) {
  for (auto* l : _lanes) l->SetAlpha(0.3f);
  GetClueLane(lane).SetAlpha(1);
}

// Returns each lane to its own resting alpha, so completed lanes go back to dimmed and not to
// full.
void ClueLayer::StopHighlightLane() {
  for (auto* l : _lanes) l->RestoreAlpha();
}

void ClueLayer::PlayBlink() {
  for (auto* l : _lanes) l->PlayBlink();
}

void ClueLayer::StopBlink() {
  for (auto* l : _lanes) l->StopBlink();
}

void ClueLayer::SetBackgroundMaterialMultiply() {
  _backgroundMultiplied = true;
  for (auto* l : _lanes) l->SetBackgroundMultiply(true);
}

void ClueLayer::UnsetBackgroundMaterialMultiply() {
  _backgroundMultiplied = false;
  for (auto* l : _lanes) l->SetBackgroundMultiply(false);
}

}  // namespace zintra::nonogram
