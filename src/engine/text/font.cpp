/*
 * Opens one font face twice from the same bytes: HarfBuzz shapes text with it, FreeType renders
 * its outlines. Load reads a file and hands the bytes to FromBytes, which checks both views of the
 * face and throws FontError if either is unusable. Shape and RenderSdf are const but work in the
 * buffer and glyph slot held by Handles, so calls on one font must not overlap.
 */
#include "engine/text/font.h"

#include <fstream>
#include <sstream>

#include "engine/text/distance_field.h"

#include <system_error>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

namespace eng {
namespace {

// One FreeType library for the process; text is laid out on the main thread only.
FT_Library Library() {
  // If this throws, the static stays uninitialised and the next call tries again.
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) throw FontError("the font engine could not start");
    return l;
  }();
  return library;
}

std::string Describe(FT_Error error) {
  // FreeType returns null here when it was built without its message table, hence the numeric
  // fallback.
  const char* text = FT_Error_String(error);
  return text ? std::string(text) : fmt::format("error {}", error);
}

// Ligatures would merge characters into one quad; the typewriter and the mesh effects need one each.
const hb_feature_t kFeatures[] = {
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

}  // namespace

struct Font::Handles {
  FT_Face face = nullptr;
  hb_blob_t* blob = nullptr;
  hb_face_t* hbFace = nullptr;
  hb_font_t* hbFont = nullptr;
  hb_buffer_t* buffer = nullptr;
  float perUnit = 1;
  std::shared_ptr<const void> owner;  // the bytes of a font made from memory

  // Runs before the members are destroyed, so owner still holds the bytes while the blob and the
  // faces that read them are released. The null checks let a font that failed halfway through
  // FromBytes clean up too.
  ~Handles() {
    if (buffer) hb_buffer_destroy(buffer);
    if (hbFont) hb_font_destroy(hbFont);
    if (hbFace) hb_face_destroy(hbFace);
    if (blob) hb_blob_destroy(blob);
    if (face) FT_Done_Face(face);
  }
};

Font::Font() : _handles(std::make_unique<Handles>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path, int faceIndex) {
  std::string name = path.string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw FontError(fmt::format("font file {} is missing", name));
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  if (!in) throw FontError(fmt::format("font file {} cannot be read", name));
  auto bytes = std::make_shared<const std::string>(std::move(s).str());
  // The view points into the string that the first argument keeps alive. An empty file also gets
  // this far and is refused by FromBytes.
  return FromBytes(bytes, *bytes, name, faceIndex);
}

std::shared_ptr<Font> Font::FromBytes(std::shared_ptr<const void> owner, std::string_view bytes,
                                      const std::string& name, int faceIndex) {
  static std::uint32_t nextId = 1;
  std::shared_ptr<Font> font(new Font());
  // The id is spent even if a later check throws, so ids are unique but may have gaps.
  font->_id = nextId++;
  font->_name = faceIndex == 0 ? name : fmt::format("{} (face {})", name, faceIndex);
  auto& h = *font->_handles;
  h.owner = std::move(owner);
  if (bytes.empty() || bytes.size() > std::size_t(INT32_MAX))
    throw FontError(fmt::format("font file {} cannot be read as a font: it is empty", font->_name));
  if (FT_Error e = FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(bytes.data()),
                                      FT_Long(bytes.size()), faceIndex, &h.face)) {
    h.face = nullptr;
    throw FontError(fmt::format("font file {} cannot be read as a font: {}", font->_name, Describe(e)));
  }
  // Bitmap-only faces are refused because RenderSdf needs outlines, and a zero em size would
  // divide by zero in perUnit.
  if (!FT_IS_SCALABLE(h.face) || h.face->units_per_EM == 0)
    throw FontError(fmt::format("font file {} has no outlines", font->_name));
  h.blob =
      hb_blob_create_or_fail(bytes.data(), unsigned(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  if (!h.blob) throw FontError(fmt::format("font file {} cannot be read", font->_name));
  h.hbFace = hb_face_create(h.blob, static_cast<unsigned>(faceIndex));
  // hb_face_create does not return null for bad data; it gives a face without glyphs, so the count
  // is the test.
  if (hb_face_get_glyph_count(h.hbFace) == 0)
    throw FontError(fmt::format("font file {} holds no glyphs the shaper can use", font->_name));
  h.hbFont = hb_font_create(h.hbFace);
  int upem = static_cast<int>(h.face->units_per_EM);
  // Positions come back in font units and perUnit turns them into ems: with 1000 units per em, an
  // advance of 500 becomes 0.5.
  hb_font_set_scale(h.hbFont, upem, upem);
  h.buffer = hb_buffer_create();
  h.perUnit = 1.0f / static_cast<float>(upem);
  font->_ascender = static_cast<float>(h.face->ascender) * h.perUnit;
  font->_descender = static_cast<float>(h.face->descender) * h.perUnit;
  // One bad value replaces both, so the pair stays consistent: 950 and -250 of 1000 units are kept
  // as 0.95 and -0.25, but a descender of +250 brings in the defaults.
  if (font->_ascender <= 0 || font->_ascender > 3 || font->_descender > 0 || font->_descender < -3) {
    font->_ascender = 0.8f;  // nonsense metrics: keep text readable rather than refuse the font
    font->_descender = -0.2f;
  }
  return font;
}

bool Font::HasGlyph(char32_t c) const {
  hb_codepoint_t glyph = 0;
  // Glyph 0 is the missing-glyph box, so it counts as absent and FontStack::Pick moves on to the
  // next font.
  return hb_font_get_nominal_glyph(_handles->hbFont, c, &glyph) && glyph != 0;
}

void Font::Shape(std::u16string_view text, int begin, int end, std::string_view language,
                 std::vector<ShapedGlyph>& out) const {
  auto& h = *_handles;
  hb_buffer_clear_contents(h.buffer);
  // Passing the whole text with a range, not a substring, gives the shaper its context and makes
  // cluster values index the whole text.
  hb_buffer_add_utf16(h.buffer, reinterpret_cast<const std::uint16_t*>(text.data()),
                      static_cast<int>(text.size()), static_cast<unsigned>(begin), end - begin);
  hb_buffer_set_language(h.buffer,
                         hb_language_from_string(language.data(), static_cast<int>(language.size())));
  // Fills in the script and direction from the characters; clearing the buffer reset them, and
  // hb_shape needs a direction.
  hb_buffer_guess_segment_properties(h.buffer);
  hb_shape(h.hbFont, h.buffer, kFeatures, 2);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(h.buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(h.buffer, &count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, codepoint holds a glyph index of this font, not a character.
    out.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster),
                   static_cast<float>(positions[i].x_advance) * h.perUnit,
                   static_cast<float>(positions[i].x_offset) * h.perUnit,
                   static_cast<float>(positions[i].y_offset) * h.perUnit});
  }
}

bool Font::RenderSdf(std::uint32_t glyph, int emPixels, int spread, float embolden, GlyphBitmap& out) const {
  auto& h = *_handles;
  // Cleared first, so each early return below leaves an empty bitmap.
  out.width = out.height = out.left = out.top = 0;
  out.pixels.clear();
  if (FT_Set_Pixel_Sizes(h.face, 0, static_cast<FT_UInt>(emPixels))) return false;
  if (FT_Load_Glyph(h.face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return false;
  FT_GlyphSlot slot = h.face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return false;
  if (embolden > 0) {
    // Outline units are 1/64 pixel: 0.045 ems at 64 pixels is 2.88 pixels, or 184 units. This has
    // to come before FT_Render_Glyph, which turns the slot's outline into a bitmap.
    auto strength = static_cast<FT_Pos>(embolden * static_cast<float>(emPixels) * 64.0f);
    FT_Outline_EmboldenXY(&slot->outline, strength, strength);
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return false;
  const FT_Bitmap& b = slot->bitmap;
  // The distance transform steps from the top row down by pitch, so only positive pitches are
  // accepted.
  if (b.pixel_mode != FT_PIXEL_MODE_GRAY || b.width == 0 || b.rows == 0 || b.pitch <= 0) return false;
  CoverageToDistanceField(b.buffer, static_cast<int>(b.width), static_cast<int>(b.rows), b.pitch, spread,
                          out.pixels);
  out.width = static_cast<int>(b.width) + 2 * spread;
  out.height = static_cast<int>(b.rows) + 2 * spread;
  // The field has a border of spread pixels, so its corner moves out: left 3 and top 40 become -5
  // and 48 at spread 8.
  out.left = slot->bitmap_left - spread;
  out.top = slot->bitmap_top + spread;
  return true;
}

}  // namespace eng
