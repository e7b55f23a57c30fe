// Small fills a screen calls with game data: graphics tinted from a cat's colour scheme, an interior's
// name and price written into texts, and objects shown, hidden, enabled or disabled by whether an
// interior is locked, unlocked or owned.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/text/text.h"
#include "engine/ui/graphic.h"
#include "modules/game_base/interior_key.h"
#include "modules/game_data/cat_tables.h"
#include "modules/game_data/interior_tables.h"
#include "modules/localization/localized_text.h"

namespace zintra {

struct ColorLink {
  CatColorKey ColorKey = CatColorKey::InteriorWall;
  eng::Ref<eng::Graphic> Graphic;
  static const eng::FieldType& AsField();
};

class CatColorSchemeFill final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<CatColorSchemeFill>& t);
  // The scheme the design tables hold for the cat.
  void FillContent(const CatColorSchemeTable& schemes, CatType cat);
  void FillContent(const CatColorScheme& scheme);
  std::vector<ColorLink> ColorLinks;
};

class InteriorInfoFill final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<InteriorInfoFill>& t);
  void FillContent(const InteriorInfo& info);

 private:
  eng::Ref<loc::LocalizedText> _name;
  eng::Ref<eng::Text> _priceText;
};

struct ObjectAndCondition {
  eng::Ref<eng::Object> Object;        // shown or hidden
  eng::Ref<eng::Component> Component;  // or enabled or disabled
  InteriorOwnState Condition = InteriorOwnState::Locked;
  bool Invert = false;
  static const eng::FieldType& AsField();
};

class InteriorOwnStateSwitcher final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<InteriorOwnStateSwitcher>& t);
  void FillContent(InteriorOwnState state);
  std::vector<ObjectAndCondition> ObjectAndConditions;
};

}  // namespace zintra
