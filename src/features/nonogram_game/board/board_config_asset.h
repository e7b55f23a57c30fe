// A board layout authored as a template (nonogram/board_config_5, _10, _15), read once a size and kept.
#pragma once
#include <map>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/templates/templates.h"
#include "features/nonogram_game/model/board_config.h"

namespace zintra::nonogram {

class BoardConfigAsset final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<BoardConfigAsset>& t);
  BoardConfig Config() const;

  struct ClueLayout : ClueLayoutConfig {
    static const eng::FieldType& AsField();
  };

 private:
  glm::vec2 _position{0};
  float _scale = 1, _gridNormalThickness = 1, _gridBoldThickness = 2;
  ClueLayout _rowClues, _columnClues;
};

class BoardConfigRepo {
 public:
  explicit BoardConfigRepo(eng::Templates& templates) : _templates(templates) {}
  static std::string AddressFor(int size) { return "nonogram/board_config_" + std::to_string(size); }
  // None when the size has no layout (cached too).
  const std::optional<BoardConfig>& Get(int size);

 private:
  eng::Templates& _templates;
  std::map<int, std::optional<BoardConfig>> _cache;
};

}  // namespace zintra::nonogram
