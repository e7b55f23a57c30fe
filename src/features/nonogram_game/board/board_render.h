// What the board is drawn from: one mesh of square cells for a board size, whose look comes from a
// small per-cell state texture (a tint and a window into the cell atlas for every cell), and two grid
// meshes. A cell change writes two texels; the texture is uploaded at most once a frame, when drawn.
#pragma once
#include <array>
#include <span>

#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "features/nonogram_game/model/cell_types.h"

namespace zintra::nonogram {

// The cell atlas: two 116-texel tiles side by side, the fill tile and the cross tile. A cell shows a
// 100 x 100 window of it; the offsets are the window's lower-left corner in texels.
struct BoardCellUV {
  static constexpr int kTexCell = 116, kTexWidth = 232, kTexHeight = 116;
  static constexpr float kCellWidth = 100.0f / kTexWidth, kCellHeight = 100.0f / kTexHeight;
  static constexpr glm::ivec2 kBlank{232, 0};  // beyond the image: nothing
  static constexpr glm::ivec2 kNegative{124, 8};
  static constexpr glm::ivec2 kPositiveFull{8, 8};
  // The four corner cells sample a window shifted towards the board's outer corner.
  static constexpr std::array<glm::ivec2, 5> kPositiveAll{{{0, 0}, {16, 0}, {0, 16}, {16, 16}, {8, 8}}};
  static int PositiveVariant(int index, int width, int height);
  static glm::ivec2 Positive(int index, int width, int height) {
    return kPositiveAll[PositiveVariant(index, width, height)];
  }
};

// 256 x 2 texels: column i is cell i; row 0 its tint (premultiplied), row 1 its atlas offset in
// texels (x in red, y in green). Point sampled. Writes change the texels in memory; Commit, once a
// frame in the late pass, uploads them when any changed.
class BoardParamTex {
 public:
  static constexpr int kWidth = 256;
  using Data = std::array<eng::Color32, 2 * kWidth>;

  explicit BoardParamTex(const Data& texels);
  // std::out_of_range ("fillState") for a state that is no mark.
  static Data BuildData(std::span<const FillState> cells, int width, eng::Color positive,
                        eng::Color negative);

  void SetColor(int index, eng::Color color);
  void SetOffset(int index, glm::ivec2 offset);
  eng::Color GetColor(int index) const;
  const eng::TexturePtr& Texture() const { return _tex; }
  // True when it uploaded.
  bool Commit();
  bool Dirty() const { return _dirty; }
  int Uploads() const { return _uploads; }
  BoardParamTex Clone() const { return BoardParamTex(_texels); }

 private:
  Data _texels;
  eng::TexturePtr _tex;
  int _uploads = 0;
  bool _dirty = false;
};

// Built once a size (or size and thickness) and kept for the run.
const eng::Mesh& BoardMesh(int size);
const eng::Mesh& GridMesh(int size, float thickness, bool bold);
// The cell atlas, drawn once: a rounded square and a soft cross, white, tinted per cell.
const eng::TexturePtr& CellAtlas();
// A new material of the board's shader; each board owns one, holding its own state texture.
eng::MaterialPtr MakeBoardMaterial(const eng::TexturePtr& paramTex);

}  // namespace zintra::nonogram
