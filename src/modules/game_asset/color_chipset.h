// A board skin's colours: one colour a chip, named as the chip, authored on the skin's template and
// handed to every graphic that takes its colour from the skin. The chips' values are stored in
// authored bindings, so they never change order.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflect/field_type.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/text/text.h"
#include "engine/ui/graphic.h"

namespace zintra {

enum class ColorChip : std::uint8_t {
  Ribbon_ThemeTitle,
  Ribbon_RibbonTitle,
  Ribbon_Normal,
  Ribbon_Shade1,
  Ribbon_Shade2,
  Mistake_Bg,
  Mistake_Label,
  Mistake_Value,
  Board_Container,
  Board_Board,
  Board_GridNormal,
  Board_GridBold,
  Board_CellO,
  Board_CellX,
  Board_CellError,
  Board_CellFocus,
  Board_LineIndicator,
  Clue_BgNormal,
  Clue_BgEffect,
  Clue_Normal,
  Clue_Dimmed,
  Hint_Cell,
  Hint_Icon,
  Control_ControlO,
  Control_ControlX,
  Control_ToggleContainer,
  Control_ToggleSlotIcon,
  Control_ToggleControl,
  Control_ToggleShade,
  Control_ToggleShadow,
  Control_CrossNormal,
  Control_CrossPressed,
  Control_CrossStroke,
  Control_PushControl,
  Control_PushControlShade,
  Control_PushControlO,
  Control_PushControlX,
  Reward_Container,
  Reward_Slot,
  Reward_Tada,
  Action_HintButtonText,
  Board_LaneCompleteEffect_Positive,
  Board_LaneCompleteEffect_Negative,
  Clue_BgDimmed,
  Board_CellFocusIdle,
};
inline constexpr int kColorChipCount = 45;

struct ChipColor {
  ColorChip chip = ColorChip::Board_CellO;
  eng::Color color;
  static const eng::FieldType& AsField();
};

// Chips a skin leaves out read transparent black, except the three added last, which read magenta so
// that a skin made before them shows the gap plainly.
class ColorChipset final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<ColorChipset>& t);
  // std::out_of_range ("colorChip") for a value that names no chip.
  const eng::Color& operator[](ColorChip chip) const;
  bool UseMultiply() const { return _useMultiply; }
  float CompleteLaneClueAlpha() const { return _completeLaneClueAlpha; }
  void Set(ColorChip chip, eng::Color color);

 protected:
  void Awake() override { Resolve(); }

 private:
  void Resolve();
  std::vector<ChipColor> _chips;
  bool _useMultiply = false;
  float _completeLaneClueAlpha = 0.3f;
  std::array<eng::Color, kColorChipCount> _resolved{};
  bool _isResolved = false;
};

// A graphic, or a text (texts are drawn apart from graphics here), that takes a chip's colour.
struct ChipBinding {
  ColorChip chip = ColorChip::Board_CellO;
  eng::Ref<eng::Graphic> graphic;
  eng::Ref<eng::Text> text;
  static const eng::FieldType& AsField();
};

// Colours its graphics from a chipset, in binding order.
class ColorChipBinder final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<ColorChipBinder>& t);
  void Apply(const ColorChipset& chipset);
  const std::vector<ChipBinding>& Bindings() const { return _bindings; }

 private:
  std::vector<ChipBinding> _bindings;
};

}  // namespace zintra
