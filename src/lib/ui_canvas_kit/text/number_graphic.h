// Numbers of one or two digits drawn straight from the glyph atlas, without the text system's layout:
// the clue numbers of a puzzle board run into the hundreds. The glyphs of every number up to the
// largest are laid out once, at a point size, and a number's mesh is only scaled to the font size and
// coloured when it is drawn.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "lib/ui_canvas_kit/images/kit_graphic.h"

namespace eng {
class TextSystem;
}

namespace zintra {

struct NumberGlyphInfo {
  glm::vec2 PosMin{0}, PosMax{0};  // in units of the font size
  glm::vec2 UVMin{0}, UVMax{0};
  int page = 0;
};

class NumberMeshData {
 public:
  // The numbers 0 to maxNum in a font style, laid out at `pointSize` by the text system.
  static std::shared_ptr<const NumberMeshData> Build(eng::TextSystem& texts, const std::string& style,
                                                     int maxNum, float pointSize = 64);
  // Shared for the run: one a style and largest number.
  static std::shared_ptr<const NumberMeshData> Get(eng::TextSystem& texts, const std::string& style,
                                                   int maxNum);

  int MaxNum() const { return _maxNum; }
  float PointSize() const { return _pointSize; }
  // One glyph for 0 to 9 (entry n); two for n from 10 on (entries 2n - 10 and 2n - 9).
  const std::vector<NumberGlyphInfo>& Glyphs() const { return _glyphData; }
  // Writes the number's quads at the font size; false (and an error line) past the largest number.
  bool SetMesh(int num, float fontSize, eng::Color32 color, MeshBuilder& mb) const;
  int Page() const { return _glyphData.empty() ? 0 : _glyphData.front().page; }

 private:
  int _maxNum = 0;
  float _pointSize = 64;
  std::vector<NumberGlyphInfo> _glyphData;
};

class NumberGraphic final : public KitGraphic {
 public:
  static void Describe(eng::TypeBuilder<NumberGraphic>& t);
  int Number() const { return _number; }
  void SetNumber(int number);
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);
  const eng::Texture* MainTexture() const override;

 protected:
  void Awake() override;
  void Populate(MeshBuilder& mb) override;

 private:
  const NumberMeshData* Data();
  int _number = 0;
  float _fontSize = 40;
  std::string _style = "Interface";
  int _maxNum = 99;
  std::shared_ptr<const NumberMeshData> _data;
};

}  // namespace zintra
