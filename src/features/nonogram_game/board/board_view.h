// The board on screen: the cells as one mesh tinted from the state texture, the thin and bold grid
// lines, the board's background and the frame shown at completion. Board space is 100 units a cell,
// (0, 0) the lower-left corner of cell (0, 0); the level scales the whole view.
#pragma once
#include <memory>
#include <span>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/graphic.h"
#include "features/nonogram_game/board/board_render.h"
#include "features/nonogram_game/model/board_model.h"

namespace zintra {
class ColorChipset;
}

namespace zintra::nonogram {

class BoardFill final : public eng::Graphic, public eng::ILateUpdate {
 public:
  static void Describe(eng::TypeBuilder<BoardFill>& t);
  void Initialize(std::span<const FillState> cells, int size, eng::Color positive, eng::Color negative);
  // std::out_of_range ("fillState") for a state that is no mark.
  void Fill(int cell, FillState state);
  eng::Color GetCellColor(int cell) const { return _param->GetColor(cell); }
  void SetCellColor(int cell, eng::Color color) { _param->SetColor(cell, color); }
  int Size() const { return _size; }
  const eng::Texture* MainTexture() const override { return CellAtlas().get(); }
  const BoardParamTex* Param() const { return _param.get(); }
  // After every other frame's work: the frame's cell changes go up in one upload.
  void LateUpdate(const eng::FrameTime& time) override;

 protected:
  void UpdateGeometry() override;

 private:
  std::unique_ptr<BoardParamTex> _param;
  int _size = 0;
  eng::Color _positive, _negative;
};

class BoardGridGraphic final : public eng::Graphic {
 public:
  static void Describe(eng::TypeBuilder<BoardGridGraphic>& t);
  void Initialize(int size, float thickness);

 protected:
  void UpdateGeometry() override;

 private:
  bool _bold = false;
  int _size = 0;
  float _thickness = 0;
};

class BoardView final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<BoardView>& t);
  void Initialize(const BoardModel& board, float normalThickness, float boldThickness,
                  const ColorChipset& chipset);
  static glm::vec2 GetCellCenter(int cell, int size);
  void Fill(int cell, FillState state) { _fill->Fill(cell, state); }
  void InternalSetColor(int cell, eng::Color color) { _fill->SetCellColor(cell, color); }
  eng::Color GetColor(int cell) const { return _fill->GetCellColor(cell); }
  void PlayFadeIn(int cell, float duration);
  void PlayFadeOutGrid(float duration);
  void PlayFadeInBoardFrame();
  BoardFill& GetFill() { return *_fill; }
  int Size() const { return _size; }

 private:
  eng::Ref<BoardFill> _fill;
  eng::Ref<eng::Graphic> _bg;
  eng::Ref<BoardGridGraphic> _gridNormal, _gridBold;
  eng::Ref<eng::Object> _frame;
  int _size = 0;
};

}  // namespace zintra::nonogram
