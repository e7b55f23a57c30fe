/*
 * Turns packaged level pictures into point-filtered textures and keeps them by level. Get looks in
 * the cache, then tries the easy picture if asked and the ordinary one after it. Read loads and
 * decodes one file and gives null on failure, which Get takes as the sign to fall back.
 */
#include "features/nonogram_game/gallery/gallery_pictures.h"

#include <cmath>

#include "engine/core/log.h"
#include "features/nonogram_game/model/level_data.h"

namespace zintra::nonogram {

std::shared_ptr<eng::Texture> NonogramGalleryPictures::ToTexture(std::span<const Rgba> pixels) {
  const int size = LevelData::CalculateSize(pixels.size());
  auto texture = eng::Texture::Create(size, size);
  texture->SetFilter(eng::TextureFilter::Point);
  auto texels = texture->Texels();
  // Pixel i fills bytes 4i to 4i + 3, so pixel 5 takes 20 to 23. The second test stops the loop
  // before a write past the texture, should there be more pixels than texels.
  for (std::size_t i = 0; i < pixels.size() && 4 * i + 3 < texels.size(); ++i) {
    const Rgba p = pixels[i];
    if (p.a <= 10) continue;  // an empty cell, as the board reads it
    texels[4 * i] = p.r, texels[4 * i + 1] = p.g, texels[4 * i + 2] = p.b, texels[4 * i + 3] = 255;
  }
  texture->Changed();
  return texture;
}

std::shared_ptr<eng::Texture> NonogramGalleryPictures::Read(NonogramThemeLevelKey key, bool easy) {
  const auto path = NonogramLevelLoader::GetPicturePath(key, easy);
  auto png = _reader(path + ".png");
  if (!png) return nullptr;
  try {
    auto pixels = NonogramLevelLoader::ReadPicture(
        {reinterpret_cast<const std::uint8_t*>(png->data()), png->size()}, path);
    return ToTexture(pixels);
  } catch (const std::exception& e) {
    eng::LogError("NonogramGalleryPictures: {}", e.what());
    return nullptr;
  }
}

std::shared_ptr<eng::Texture> NonogramGalleryPictures::Get(NonogramThemeLevelKey key, bool tryEasyFirst) {
  // The top bit keeps the two kinds of request for one level apart, since they may end in
  // different pictures. It relies on Packed leaving that bit clear.
  const std::uint32_t slot = key.Packed() | (tryEasyFirst ? 0x80000000u : 0u);
  if (auto found = _cache.find(slot); found != _cache.end()) return found->second;
  std::shared_ptr<eng::Texture> texture;
  if (tryEasyFirst) texture = Read(key, true);
  if (!texture) texture = Read(key, false);
  if (!texture) eng::LogError("NonogramGalleryPictures: no picture for {}", key.ToString());
  _cache.emplace(slot, texture);  // a missing picture is told once
  return texture;
}

}  // namespace zintra::nonogram
