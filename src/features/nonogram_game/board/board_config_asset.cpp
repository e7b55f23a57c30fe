/*
 * Turns the board layout stored in a template into a plain BoardConfig for a given size. AsField
 * and Describe tell the engine's reflection which named fields fill the component, Config copies
 * them out, and BoardConfigRepo::Get builds the template and caches the result by size.
 */
#include "features/nonogram_game/board/board_config_asset.h"

#include <cstddef>
#include "engine/core/address_uses.h"
#include "engine/core/log.h"

#include "engine/reflect/field_traits.h"
#include "engine/reflect/struct_fields.h"

namespace zintra::nonogram {

namespace {

const eng::RegisterType<BoardConfigAsset> registered;
const eng::UsesAddresses uses("the nonogram board", [] {
  return std::vector<std::string>{BoardConfigRepo::AddressFor(5), BoardConfigRepo::AddressFor(10),
                                  BoardConfigRepo::AddressFor(15)};
});

}  // namespace

const eng::FieldType& BoardConfigAsset::ClueLayout::AsField() {
  using L = ClueLayout;
  // Each entry ties a name to a type and a byte offset. The type has to match the member, since a
  // value written through the offset as another type would spoil its neighbours. A member added to
  // ClueLayout needs an entry here too.
  return eng::StructFieldType<L>(
      "clue layout", {{"size", &eng::FieldTraits<glm::vec2>::Get(), offsetof(L, size)},
                      {"ppuMultiplier", &eng::FieldTraits<float>::Get(), offsetof(L, ppuMultiplier)},
                      {"paddingRight", &eng::FieldTraits<float>::Get(), offsetof(L, paddingRight)},
                      {"paddingLeft", &eng::FieldTraits<float>::Get(), offsetof(L, paddingLeft)},
                      {"paddingBottom", &eng::FieldTraits<float>::Get(), offsetof(L, paddingBottom)},
                      {"paddingTop", &eng::FieldTraits<float>::Get(), offsetof(L, paddingTop)},
                      {"spacing", &eng::FieldTraits<float>::Get(), offsetof(L, spacing)},
                      {"fontSize", &eng::FieldTraits<float>::Get(), offsetof(L, fontSize)},
                      {"strokeBigSprite", &eng::FieldTraits<bool>::Get(), offsetof(L, strokeBigSprite)},
                      {"strokeMargin", &eng::FieldTraits<glm::vec2>::Get(), offsetof(L, strokeMargin)}});
}

void BoardConfigAsset::Describe(eng::TypeBuilder<BoardConfigAsset>& t) {
  t.Base<eng::Component>()
      .Field<&BoardConfigAsset::_position>("position")
      .Field<&BoardConfigAsset::_scale>("scale")
      .Field<&BoardConfigAsset::_gridNormalThickness>("gridNormalThickness")
      .Field<&BoardConfigAsset::_gridBoldThickness>("gridBoldThickness")
      .Field<&BoardConfigAsset::_rowClues>("rowClues")
      .Field<&BoardConfigAsset::_columnClues>("columnClues");
}

// boardSize isn't part of the asset; Get fills it in from the size asked for.
BoardConfig BoardConfigAsset::Config() const {
  BoardConfig c;
  c.position = _position;
  c.scale = _scale;
  c.gridNormalThickness = _gridNormalThickness;
  c.gridBoldThickness = _gridBoldThickness;
  c.horizontalClueLayout = _rowClues;
  c.verticalClueLayout = _columnClues;
  return c;
}

const std::optional<BoardConfig>& BoardConfigRepo::Get(int size) {
  // The empty entry goes in before the build, so a failure is remembered as well: a second Get for
  // that size returns the empty optional without building or logging again. Callers must test the
  // result.
  auto [it, fresh] = _cache.try_emplace(size);
  if (!fresh) return it->second;
  try {
    auto tree = _templates.Build(AddressFor(size), /*underRect=*/false);
    // A template without this component leaves the entry empty, with no log line.
    if (auto* asset = tree->Get<BoardConfigAsset>()) {
      it->second = asset->Config();
      it->second->boardSize = size;
    }
  } catch (const std::exception& e) {
    eng::LogError("No board layout for size {}: {}", size, e.what());
  }
  return it->second;
}

}  // namespace zintra::nonogram
