// The gallery's thumbnails: a level's own picture as a small texture of one texel a cell, drawn with
// point filtering so each cell stays a crisp square. Pictures are read from the packaged levels on
// first sight and kept for the run, so scrolling back and forth reads and allocates nothing.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"
#include "features/nonogram_game/model/level_loader.h"

namespace zintra::nonogram {

class NonogramGalleryPictures {
 public:
  explicit NonogramGalleryPictures(PackagedReader reader) : _reader(std::move(reader)) {}
  // The easier variant first when asked and present; none for a missing or damaged picture (told
  // once a picture).
  std::shared_ptr<eng::Texture> Get(NonogramThemeLevelKey key, bool tryEasyFirst);
  // Empty cells transparent, filled cells in the picture's colours.
  static std::shared_ptr<eng::Texture> ToTexture(std::span<const Rgba> pixels);

 private:
  std::shared_ptr<eng::Texture> Read(NonogramThemeLevelKey key, bool easy);
  PackagedReader _reader;
  std::unordered_map<std::uint32_t, std::shared_ptr<eng::Texture>> _cache;
};

}  // namespace zintra::nonogram
