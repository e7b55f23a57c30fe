/*
 * Puts the board on screen and changes it cell by cell. BoardView::Initialize sizes the rectangle
 * and sets up the fill and both grids from the model and the chipset, and has to run before cell
 * colours are read, because those calls use the fill's state texture directly. After that a mark
 * or a fade step only edits texels in BoardFill, and its LateUpdate uploads them; the mesh is not
 * rebuilt. The grids take their colour from vertices instead, so fading them goes through their
 * geometry.
 */
#include "features/nonogram_game/board/board_view.h"

#include "engine/tween/tweens.h"
#include "modules/game_asset/color_chipset.h"

namespace zintra::nonogram {

namespace {
const eng::RegisterType<BoardFill> fillType;
const eng::RegisterType<BoardGridGraphic> gridType;
const eng::RegisterType<BoardView> viewType;
}  // namespace

void BoardFill::Describe(eng::TypeBuilder<BoardFill>& t) {
  t.Base<eng::Graphic>();
}

// Expects size x size cells. The state texture has to exist before the material that binds it;
// calling again replaces both.
void BoardFill::Initialize(std::span<const FillState> cells, int size, eng::Color positive,
                           eng::Color negative) {
  _size = size;
  _positive = positive, _negative = negative;
  _param = std::make_unique<BoardParamTex>(BoardParamTex::BuildData(cells, size, positive, negative));
  SetMaterial(MakeBoardMaterial(_param->Texture()));
  raycastTarget = false;
  SetVerticesDirty();
}

void BoardFill::Fill(int cell, FillState state) {
  if (!_param) return;
  // Blank takes the negative tint too, which does not show: its window reads clear texels, and
  // clear times a tint is clear.
  _param->SetColor(cell, state == FillState::Positive ? _positive : _negative);
  switch (state) {
    case FillState::Blank:
      _param->SetOffset(cell, BoardCellUV::kBlank);
      break;
    case FillState::Positive:
      _param->SetOffset(cell, BoardCellUV::Positive(cell, _size, _size));
      break;
    case FillState::Negative:
      _param->SetOffset(cell, BoardCellUV::kNegative);
      break;
    default:
      throw std::out_of_range("fillState");
  }
}

void BoardFill::LateUpdate(const eng::FrameTime&) {
  if (_param) _param->Commit();
}

// Copies the mesh shared by boards of this size. Its vertices are white, so the tint comes from
// the state texture alone. Before Initialize the size is 0 and nothing is drawn.
void BoardFill::UpdateGeometry() {
  auto& mesh = WorkMesh();
  mesh.Clear();
  if (_size == 0) return;
  const auto& board = BoardMesh(_size);
  mesh.vertices = board.vertices;
  mesh.indices = board.indices;
}

void BoardGridGraphic::Describe(eng::TypeBuilder<BoardGridGraphic>& t) {
  t.Base<eng::Graphic>().Field<&BoardGridGraphic::_bold>("bold");
}

void BoardGridGraphic::Initialize(int size, float thickness) {
  _size = size, _thickness = thickness;
  raycastTarget = false;
  SetVerticesDirty();
}

void BoardGridGraphic::UpdateGeometry() {
  auto& mesh = WorkMesh();
  mesh.Clear();
  if (_size == 0) return;
  const auto& grid = GridMesh(_size, _thickness, _bold);
  mesh.vertices = grid.vertices;
  mesh.indices = grid.indices;
  auto color = VertexColor();
  // The cached grid is shared and white; only this graphic's copy takes its colour.
  for (auto& v : mesh.vertices) v.color = color;
}

// The required parts are used without a test below; the background and the frame may be absent,
// and each use checks for them.
void BoardView::Describe(eng::TypeBuilder<BoardView>& t) {
  t.Base<eng::Component>()
      .Field<&BoardView::_fill>("fill", eng::Required)
      .Field<&BoardView::_bg>("background")
      .Field<&BoardView::_gridNormal>("gridNormal", eng::Required)
      .Field<&BoardView::_gridBold>("gridBold", eng::Required)
      .Field<&BoardView::_frame>("frame");
}

void BoardView::Initialize(const BoardModel& board, float normalThickness, float boldThickness,
                           const ColorChipset& chipset) {
  _size = board.Size();
  // The cast relies on the view's object having a RectTransform. A size 15 board measures 1500
  // units a side.
  auto& rect = static_cast<eng::RectTransform&>(GetObject().GetTransform());
  rect.SetSize({100.0f * _size, 100.0f * _size});
  _gridNormal->Initialize(_size, normalThickness);
  _gridBold->Initialize(_size, boldThickness);
  _gridNormal->SetColor(chipset[ColorChip::Board_GridNormal]);
  _gridBold->SetColor(chipset[ColorChip::Board_GridBold]);
  if (_bg) _bg->SetColor(chipset[ColorChip::Board_Board]);
  _fill->Initialize(board.Cells(), _size, chipset[ColorChip::Board_CellO], chipset[ColorChip::Board_CellX]);
  if (_frame) _frame->SetActive(false);
}

// In board space, before the view's scale: cell 7 of a size 5 board gives (250, 150).
glm::vec2 BoardView::GetCellCenter(int cell, int size) {
  return {100.0f * static_cast<float>(cell % size) + 50, 100.0f * static_cast<float>(cell / size) + 50};
}

// Fades the cell from clear to the alpha it has now, so Fill has to come first. A cell whose tint
// is clear is left alone.
void BoardView::PlayFadeIn(int cell, float duration) {
  eng::Color c = _fill->GetCellColor(cell);
  eng::Color to = _fill->GetCellColor(cell);
  if (to.a == 0) return;
  eng::Ref<BoardFill> fill = _fill;
  // The colour is captured once because a tint written with alpha 0 reads back as black, so taking
  // it from the texture at each step would lose the hue. The Ref is tested at each step in case
  // the fill has gone.
  eng::Tweens::Value(0, to.a, duration, [fill, cell, c](float a) {
    if (fill) fill->SetCellColor(cell, c.WithAlpha(a));
  }).SetTarget(*_fill);
}

void BoardView::PlayFadeOutGrid(float duration) {
  // The background takes 1.2 seconds whatever duration the lines are given.
  if (_bg) eng::Tweens::ColorTo(*_bg, eng::Color{254 / 255.0f, 250 / 255.0f, 240 / 255.0f, 1}, 1.2f);
  eng::Tweens::Fade(*_gridNormal, 0, duration).SetEase(eng::EaseType::InSine);
  eng::Tweens::Fade(*_gridBold, 0, duration).SetEase(eng::EaseType::InSine);
}

void BoardView::PlayFadeInBoardFrame() {
  if (_frame) _frame->SetActive(true);
}

}  // namespace zintra::nonogram
