// Sprites: a region of an atlas page with its pivot and 9-slice borders, found by address (the picture's
// path under content/art/ without extension, e.g. "ui/button_coral").
#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>
#include "engine/io/packaged_source.h"

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace eng {

// x min, y min, x max, y max.
using UvRect = glm::vec4;

struct Sprite {
  std::string address;
  TexturePtr texture;
  UvRect uv{0, 0, 1, 1};       // the sprite's rectangle on its page
  UvRect innerUv{0, 0, 1, 1};  // inside the borders
  glm::vec2 size{0};           // pixels
  glm::vec2 pivot{0};          // pixels from the lower-left corner
  glm::vec4 border{0};         // left, bottom, right, top, pixels
  glm::vec4 padding{0};        // transparent margins, same order
  float pixelsPerUnit = 100;
  std::uint32_t id = 0;  // unique for the run: caches key on it

  bool Sliced() const { return border != glm::vec4(0); }
  // Centre and half size in world units, relative to the pivot.
  glm::vec2 BoundsCenter() const { return (size * 0.5f - pivot) / pixelsPerUnit; }
  glm::vec2 BoundsExtents() const { return size * 0.5f / pixelsPerUnit; }

  // A sprite covering a whole texture; `border` in pixels.
  static std::shared_ptr<Sprite> FromTexture(TexturePtr texture, glm::vec2 pivot01 = {0.5f, 0.5f},
                                             glm::vec4 border = {}, float pixelsPerUnit = 100);
};

using SpritePtr = std::shared_ptr<const Sprite>;

struct SpriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The baked sprite table (aa/atlas/sprites.txt) and its pages. Pages are decoded on first use.
class SpriteAtlas {
 public:
  // Throws SpriteError naming the table when it is missing or corrupt.
  explicit SpriteAtlas(std::filesystem::path dataDir);
  // The table ("sprites") and its pages (by file name without ".png") found through `source`.
  explicit SpriteAtlas(std::shared_ptr<PackagedSource> source);
  SpriteAtlas(const SpriteAtlas&) = delete;

  SpritePtr Find(const std::string& address) const;  // null when unknown
  SpritePtr Get(const std::string& address) const;   // SpriteError naming the address when unknown
  std::vector<std::string> Addresses() const;        // sorted
  std::size_t PageCount() const { return _pages.size(); }

 private:
  struct Page {
    std::string file;  // "ui_0.png"
    int width, height;
    TexturePtr texture;
  };
  const TexturePtr& PageTexture(std::size_t page) const;

  std::shared_ptr<PackagedSource> _source;
  mutable std::vector<Page> _pages;
  struct Entry {
    std::size_t page;
    std::shared_ptr<Sprite> sprite;
  };
  std::unordered_map<std::string, Entry> _entries;
};

}  // namespace eng
