// Sprite geometry for world sprites: the whole sprite, 9-sliced, or tiled, into a rectangle placed
// around the sprite's pivot. Each clears the mesh first and reuses its buffers.
#pragma once
#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace eng {

// The sprite at its own size (pixels / pixels per unit), scaled.
void BuildSimpleSprite(Mesh& mesh, const Sprite& sprite, Color32 color = {}, glm::vec2 scale = {1, 1});
// Borders keep their size (in world units) while the middle stretches to `size`; when `size` is
// smaller than the borders, they shrink in proportion so nothing overlaps.
void BuildSlicedSprite(Mesh& mesh, const Sprite& sprite, glm::vec2 size, Color32 color = {});
// The sprite repeated at its own size from the rectangle's lower-left corner; the last row and column
// are cut (uvs too) where `size` ends.
void BuildTiledSprite(Mesh& mesh, const Sprite& sprite, glm::vec2 size, Color32 color = {});

}  // namespace eng
