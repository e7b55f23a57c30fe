// Authored sprite fields: a template names a sprite by its address, resolved in the shared atlas. With
// no atlas loaded (the bake) only the name is checked, against the baked sprite table.
#pragma once
#include <memory>

#include "engine/reflect/field_traits.h"
#include "engine/render/sprite.h"

namespace eng {

// The atlas the game draws from; set once the packaged data is open.
void SetSharedSprites(std::shared_ptr<SpriteAtlas> atlas);
SpriteAtlas* SharedSprites();

template <>
struct FieldTraits<SpritePtr> {
  static const FieldType& Get();
};

}  // namespace eng
