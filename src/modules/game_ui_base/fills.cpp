/*
 * Pushes game data into scene objects through three components, each with a FillContent that the
 * caller invokes; nothing here subscribes to the data, so a later change shows only after another
 * call. What gets coloured, written or switched is set up in reflected fields: Describe names
 * those of a component, and AsField describes one entry of a list. The registrations in the
 * unnamed namespace run at static initialisation. Empty references are skipped, except that a
 * state entry with no target at all is logged as an error.
 */
#include "modules/game_ui_base/fills.h"

#include "engine/core/log.h"
#include "engine/reflect/enum_desc.h"
#include "engine/reflect/struct_fields.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/object.h"
#include "modules/game_data/table_container.h"
#include "modules/localization/text_mapper.h"

namespace zintra {

namespace {
const eng::RegisterType<CatColorSchemeFill> catColorFill;
const eng::RegisterType<InteriorInfoFill> interiorInfoFill;
const eng::RegisterType<InteriorOwnStateSwitcher> ownStateSwitcher;
// Each row pairs a name with its enumerator explicitly, so the order of rows carries no meaning,
// but a new enumerator needs a row of its own.
const eng::RegisterEnum<CatColorKey> colorKeys({{"InteriorWall", CatColorKey::InteriorWall},
                                                {"RibbonFront", CatColorKey::RibbonFront},
                                                {"RibbonBack", CatColorKey::RibbonBack},
                                                {"RibbonShade", CatColorKey::RibbonShade},
                                                {"TreasureWall", CatColorKey::TreasureWall},
                                                {"TreasureFloor", CatColorKey::TreasureFloor},
                                                {"TreasureCurtain", CatColorKey::TreasureCurtain},
                                                {"TreasureCurtainShade", CatColorKey::TreasureCurtainShade}});
const eng::RegisterEnum<InteriorOwnState> ownStates({{"Locked", InteriorOwnState::Locked},
                                                     {"Unlocked", InteriorOwnState::Unlocked},
                                                     {"Owned", InteriorOwnState::Owned}});
}  // namespace

const eng::FieldType& ColorLink::AsField() {
  return eng::StructFieldType<ColorLink>(
      "ColorLink", {ENG_STRUCT_MEMBER(ColorLink, ColorKey), ENG_STRUCT_MEMBER(ColorLink, Graphic)});
}

const eng::FieldType& ObjectAndCondition::AsField() {
  return eng::StructFieldType<ObjectAndCondition>(
      "ObjectAndCondition",
      {ENG_STRUCT_MEMBER(ObjectAndCondition, Object), ENG_STRUCT_MEMBER(ObjectAndCondition, Component),
       ENG_STRUCT_MEMBER(ObjectAndCondition, Condition), ENG_STRUCT_MEMBER(ObjectAndCondition, Invert)});
}

void CatColorSchemeFill::Describe(eng::TypeBuilder<CatColorSchemeFill>& t) {
  t.Base<eng::Component>().Field<&CatColorSchemeFill::ColorLinks>("colorLinks");
}

void InteriorInfoFill::Describe(eng::TypeBuilder<InteriorInfoFill>& t) {
  t.Base<eng::Component>().Field<&InteriorInfoFill::_name>("name").Field<&InteriorInfoFill::_priceText>(
      "priceText");
}

void InteriorOwnStateSwitcher::Describe(eng::TypeBuilder<InteriorOwnStateSwitcher>& t) {
  t.Base<eng::Component>().Field<&InteriorOwnStateSwitcher::ObjectAndConditions>("objectAndConditions");
}

void CatColorSchemeFill::FillContent(const CatColorSchemeTable& schemes, CatType cat) {
  FillContent(schemes[cat]);
}

void CatColorSchemeFill::FillContent(const CatColorScheme& scheme) {
  for (const ColorLink& link : ColorLinks) {
    if (!link.Graphic) continue;
    Color24 c = scheme[link.ColorKey];
    // Channels go from 0..255 to 0..1, so 51 becomes 0.2. The float divisor matters: integer
    // division would give 0 for everything below 255. Alpha is set to 1, which replaces any
    // transparency the graphic had.
    link.Graphic->SetColor({c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, 1});
  }
}

void InteriorInfoFill::FillContent(const InteriorInfo& info) {
  // Either text may be left out on its own. The name goes through the localization mapper by the
  // interior's key, while the price is written as a bare number.
  if (_name) _name->SetText(loc::TextMapper::Name(info.Key()));
  if (_priceText) _priceText->SetValue(std::to_string(info.Price().GetValue()));
}

void InteriorOwnStateSwitcher::FillContent(InteriorOwnState state) {
  for (const ObjectAndCondition& entry : ObjectAndConditions) {
    // The != works as an exclusive or. With Condition Owned and Invert set, Locked gives false !=
    // true, so the target is on, and Owned gives true != true, so it is off.
    const bool wanted = (state == entry.Condition) != entry.Invert;
    // The object takes precedence: when an entry names both, the component's enabled state is left
    // alone.
    if (entry.Object)
      entry.Object->SetActive(wanted);
    else if (entry.Component)
      entry.Component->SetEnabled(wanted);
    else
      eng::LogError(
          "[InteriorOwnStateSwitcher] Unhandled type: an entry with neither an object nor a component");
  }
}

}  // namespace zintra
