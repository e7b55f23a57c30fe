// One face of a font file, ready for shaping and for the glyph atlas. Metrics and shaped positions are
// in ems (fractions of the font size), so a layout scales with the size without shaping again.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A font that cannot be used: the message names the file and says why.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ShapedGlyph {
  std::uint32_t glyph = 0;
  int cluster = 0;  // UTF-16 index of the first character it draws
  float advance = 0, xOffset = 0, yOffset = 0;
};

// An SDF rendering of one glyph: 128 is the outline, higher is inside; `spread` pixels either side.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;  // pixels from the pen to the bitmap's left edge and up to its top edge
  std::vector<std::uint8_t> pixels;
};

class Font {
 public:
  // Opens face `faceIndex` of a font file (a .ttc holds several). Throws FontError, naming the file,
  // when it is missing, unreadable or not a font.
  static std::shared_ptr<Font> Load(const std::filesystem::path& path, int faceIndex = 0);
  // The same from the file's bytes, which `owner` keeps alive for the font's life; `name` is for messages.
  static std::shared_ptr<Font> FromBytes(std::shared_ptr<const void> owner, std::string_view bytes,
                                         const std::string& name, int faceIndex = 0);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return _name; }
  std::uint32_t Id() const { return _id; }  // unique for the process, unlike an address
  bool HasGlyph(char32_t c) const;
  float Ascender() const { return _ascender; }    // above the baseline, positive
  float Descender() const { return _descender; }  // below the baseline, negative

  // Shapes text[begin, end) with the whole text as context and appends the glyphs in logical order.
  void Shape(std::u16string_view text, int begin, int end, std::string_view language,
             std::vector<ShapedGlyph>& out) const;
  // Renders a glyph as a distance field at `emPixels` a font size, thickened by `embolden` ems.
  // False (and an empty bitmap) for a glyph without an outline or one the file cannot give.
  bool RenderSdf(std::uint32_t glyph, int emPixels, int spread, float embolden, GlyphBitmap& out) const;

 private:
  struct Handles;
  Font();
  std::unique_ptr<Handles> _handles;
  std::string _name;
  std::uint32_t _id = 0;
  float _ascender = 0.8f;
  float _descender = -0.2f;
};

}  // namespace eng
