/*
 * Builds sprites from a whole texture or from an atlas table read through a PackagedSource. The
 * atlas constructor parses and checks the whole table up front but decodes no page image; Find
 * loads a page when one of its sprites is first asked for, and attaches the texture to that
 * sprite. Failures to read, parse or decode atlas data surface as SpriteError naming the table or
 * page.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

namespace eng {
namespace {

// Both ways of making a sprite draw from this counter, so their ids don't clash.
std::atomic<std::uint32_t> nextSpriteId{1};

void SetUvs(Sprite& s, glm::vec2 origin, glm::vec2 pageSize) {
  glm::vec2 lo = origin / pageSize, hi = (origin + s.size) / pageSize;
  s.uv = {lo.x, lo.y, hi.x, hi.y};
  s.innerUv = {(origin.x + s.border.x) / pageSize.x, (origin.y + s.border.y) / pageSize.y,
               (origin.x + s.size.x - s.border.z) / pageSize.x,
               (origin.y + s.size.y - s.border.w) / pageSize.y};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromTexture(TexturePtr texture, glm::vec2 pivot01, glm::vec4 border,
                                            float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  // Read before the move below empties the pointer.
  glm::vec2 size(texture->Width(), texture->Height());
  s->texture = std::move(texture);
  s->size = size;
  s->pivot = pivot01 * size;
  s->border = border;
  s->pixelsPerUnit = pixelsPerUnit;
  s->id = nextSpriteId++;
  SetUvs(*s, {0, 0}, size);
  return s;
}

// The table is one line a record: "page FILE W H", then "sprite ADDRESS PAGE X Y W H PX PY
// BL BB BR BT PL PB PR PT PPU", X and Y from the page's top left as in its PNG.
SpriteAtlas::SpriteAtlas(std::filesystem::path dataDir) : SpriteAtlas(MakeLooseFiles(std::move(dataDir))) {}

SpriteAtlas::SpriteAtlas(std::shared_ptr<PackagedSource> source) : _source(std::move(source)) {
  const std::filesystem::path loose = "aa/atlas/sprites.txt";
  const std::string table = _source->Where("sprites", loose);
  std::optional<std::string> text;
  try {
    text = _source->Read("sprites", loose);
  } catch (const std::exception& e) {
    throw SpriteError(table + ": " + e.what());
  }
  if (!text) throw SpriteError(table + ": missing (was content baked?)");
  std::istringstream f(*text);
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    throw SpriteError(table + ":" + std::to_string(lineNo) + ": " + why);
  };
  ++lineNo;
  if (!std::getline(f, line) || line != "zintra-sprites 1") fail("not a sprite table");
  // Every record ends its line, the last one too: a table cut short mid-record still parses.
  {
    // A final 100 cut to 10 is still a valid number, so the missing newline is the sign. When the
    // table's location can't be opened as a file, tellg gives -1 and the check is skipped.
    std::ifstream end(table, std::ios::binary | std::ios::ate);
    char last = 0;
    if (end.tellg() > 0 && end.seekg(-1, std::ios::end) && end.get(last) && last != '\n') fail("cut short");
  }
  while (std::getline(f, line)) {
    ++lineNo;
    if (line.empty()) continue;
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "page") {
      Page p;
      std::string file;
      if (!(in >> file >> p.width >> p.height) || p.width <= 0 || p.height <= 0) fail("bad page record");
      // Needs a bare file name with at least one character before ".png", because PageTexture
      // drops the last four characters to form the address.
      if (file.find_first_of("/\\") != std::string::npos || file.size() < 5 ||
          file.compare(file.size() - 4, 4, ".png") != 0)
        fail("bad page file \"" + file + "\"");
      p.file = file;
      _pages.push_back(std::move(p));
    } else if (kind == "sprite") {
      auto s = std::make_shared<Sprite>();
      std::size_t page = 0;
      glm::vec2 at;
      in >> s->address >> page >> at.x >> at.y >> s->size.x >> s->size.y >> s->pivot.x >> s->pivot.y >>
          s->border.x >> s->border.y >> s->border.z >> s->border.w >> s->padding.x >> s->padding.y >>
          s->padding.z >> s->padding.w >> s->pixelsPerUnit;
      // Pages are numbered from 0 in the order read, so a page record must come before the sprites
      // that name it.
      if (!in || page >= _pages.size() || s->pixelsPerUnit <= 0) fail("bad sprite record");
      const Page& p = _pages[page];
      glm::vec2 pageSize(p.width, p.height);
      if (at.x < 0 || at.y < 0 || at.x + s->size.x > pageSize.x || at.y + s->size.y > pageSize.y) {
        fail("sprite " + s->address + " leaves its page");
      }
      // Table y runs down from the top while uvs run up from the bottom: on a page 256 high, y 10
      // and height 50 give an origin y of 196.
      SetUvs(*s, {at.x, pageSize.y - at.y - s->size.y}, pageSize);
      s->id = nextSpriteId++;
      // A repeated address replaces the earlier record.
      _entries[s->address] = {page, s};
    } else {
      fail("unknown record \"" + kind + "\"");
    }
  }
}

const TexturePtr& SpriteAtlas::PageTexture(std::size_t page) const {
  Page& p = _pages[page];
  if (!p.texture) {
    const std::string address = p.file.substr(0, p.file.size() - 4);
    const std::filesystem::path loose = std::filesystem::path("aa/atlas") / p.file;
    std::optional<std::string> bytes;
    try {
      bytes = _source->Read(address, loose);
    } catch (const std::exception& e) {
      throw SpriteError(std::string("atlas page ") + p.file + ": " + e.what());
    }
    if (!bytes)
      throw SpriteError("atlas page " + p.file + " is missing from " + _source->Where(address, loose));
    try {
      // Stored only once decoding succeeds, so a page that failed is tried again on the next call.
      p.texture = Texture::FromImage(
          DecodePng({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, p.file));
    } catch (const ImageError& e) {
      throw SpriteError(std::string("atlas page ") + e.what());
    }
  }
  return p.texture;
}

SpritePtr SpriteAtlas::Find(const std::string& address) const {
  auto it = _entries.find(address);
  if (it == _entries.end()) return nullptr;
  if (!it->second.sprite->texture) it->second.sprite->texture = PageTexture(it->second.page);
  return it->second.sprite;
}

SpritePtr SpriteAtlas::Get(const std::string& address) const {
  auto s = Find(address);
  if (!s) throw SpriteError("no sprite at address \"" + address + "\"");
  return s;
}

std::vector<std::string> SpriteAtlas::Addresses() const {
  std::vector<std::string> out;
  for (const auto& [address, entry] : _entries) out.push_back(address);
  // Sorted so the result doesn't depend on the container's own order.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace eng
