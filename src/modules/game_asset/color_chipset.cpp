/*
 * Turns a skin's authored list of chip colours into a table indexed by chip, and paints graphics
 * and texts from it. Resolve builds the table on Awake, on the first read if that comes sooner,
 * and again after each Set. ColorChipBinder::Apply then reads one colour for each target of its
 * bindings. A later Set does not repaint anything by itself: Apply has to run again.
 */
#include "modules/game_asset/color_chipset.h"

#include <stdexcept>

#include "engine/reflect/enum_desc.h"
#include "engine/reflect/struct_fields.h"
#include "engine/reflect/type.h"

namespace zintra {

namespace {

// The chip's text name is its enumerator, so CHIP(Hint_Cell) gives {"Hint_Cell",
// ColorChip::Hint_Cell}. A new chip needs a line here, an enumerator at the end of the enum and a
// higher kColorChipCount.
#define CHIP(name) {#name, ColorChip::name}
const eng::RegisterEnum<ColorChip> chips({
    CHIP(Ribbon_ThemeTitle),
    CHIP(Ribbon_RibbonTitle),
    CHIP(Ribbon_Normal),
    CHIP(Ribbon_Shade1),
    CHIP(Ribbon_Shade2),
    CHIP(Mistake_Bg),
    CHIP(Mistake_Label),
    CHIP(Mistake_Value),
    CHIP(Board_Container),
    CHIP(Board_Board),
    CHIP(Board_GridNormal),
    CHIP(Board_GridBold),
    CHIP(Board_CellO),
    CHIP(Board_CellX),
    CHIP(Board_CellError),
    CHIP(Board_CellFocus),
    CHIP(Board_LineIndicator),
    CHIP(Clue_BgNormal),
    CHIP(Clue_BgEffect),
    CHIP(Clue_Normal),
    CHIP(Clue_Dimmed),
    CHIP(Hint_Cell),
    CHIP(Hint_Icon),
    CHIP(Control_ControlO),
    CHIP(Control_ControlX),
    CHIP(Control_ToggleContainer),
    CHIP(Control_ToggleSlotIcon),
    CHIP(Control_ToggleControl),
    CHIP(Control_ToggleShade),
    CHIP(Control_ToggleShadow),
    CHIP(Control_CrossNormal),
    CHIP(Control_CrossPressed),
    CHIP(Control_CrossStroke),
    CHIP(Control_PushControl),
    CHIP(Control_PushControlShade),
    CHIP(Control_PushControlO),
    CHIP(Control_PushControlX),
    CHIP(Reward_Container),
    CHIP(Reward_Slot),
    CHIP(Reward_Tada),
    CHIP(Action_HintButtonText),
    CHIP(Board_LaneCompleteEffect_Positive),
    CHIP(Board_LaneCompleteEffect_Negative),
    CHIP(Clue_BgDimmed),
    CHIP(Board_CellFocusIdle),
});
#undef CHIP

const eng::RegisterType<ColorChipset> chipsetType;
const eng::RegisterType<ColorChipBinder> binderType;

}  // namespace

const eng::FieldType& ChipColor::AsField() {
  return eng::StructFieldType<ChipColor>(
      "chip colour", {ENG_STRUCT_MEMBER(ChipColor, chip), ENG_STRUCT_MEMBER(ChipColor, color)});
}

const eng::FieldType& ChipBinding::AsField() {
  return eng::StructFieldType<ChipBinding>(
      "chip binding", {ENG_STRUCT_MEMBER(ChipBinding, chip), ENG_STRUCT_MEMBER(ChipBinding, graphic),
                       ENG_STRUCT_MEMBER(ChipBinding, text)});
}

void ColorChipset::Describe(eng::TypeBuilder<ColorChipset>& t) {
  t.Base<eng::Component>()
      .Field<&ColorChipset::_chips>("chips")
      .Field<&ColorChipset::_useMultiply>("useMultiply")
      .Field<&ColorChipset::_completeLaneClueAlpha>("completeLaneClueAlpha");
}

// The order decides the result: transparent black everywhere, magenta for three chips, then the
// authored colours over both. When a chip is listed twice the later entry wins. An entry whose
// value is 45 or more is skipped, since it has no place in the table.
void ColorChipset::Resolve() {
  _resolved.fill(eng::Color{0, 0, 0, 0});
  for (auto chip : {ColorChip::Board_CellFocusIdle, ColorChip::Clue_BgDimmed, ColorChip::Clue_Dimmed})
    _resolved[static_cast<int>(chip)] = eng::Color{1, 0, 1, 1};
  for (const auto& c : _chips)
    if (static_cast<int>(c.chip) < kColorChipCount) _resolved[static_cast<int>(c.chip)] = c.color;
  _isResolved = true;
}

const eng::Color& ColorChipset::operator[](ColorChip chip) const {
  if (static_cast<int>(chip) >= kColorChipCount) throw std::out_of_range("colorChip");
  // A chipset can be read before its Awake has run, so the table is built here if need be.
  if (!_isResolved) const_cast<ColorChipset*>(this)->Resolve();
  return _resolved[static_cast<int>(chip)];
}

void ColorChipset::Set(ColorChip chip, eng::Color color) {
  // Appending is enough to replace a colour, because Resolve lets the last entry for a chip win;
  // the old entry stays in the list.
  _chips.push_back({chip, color});
  Resolve();
}

void ColorChipBinder::Describe(eng::TypeBuilder<ColorChipBinder>& t) {
  t.Base<eng::Component>().Field<&ColorChipBinder::_bindings>("bindings");
}

// An empty target is skipped, and one binding may colour both a graphic and a text. If two
// bindings share a target, the later one decides its colour. A chip value out of range throws only
// when its binding has a target, and the bindings before it are painted by then.
void ColorChipBinder::Apply(const ColorChipset& chipset) {
  for (auto& b : _bindings) {
    if (b.graphic) b.graphic->SetColor(chipset[b.chip]);
    if (b.text) b.text->SetColor(chipset[b.chip]);
  }
}

}  // namespace zintra
