/*
 * Opens fonts from files that are missing, damaged or cut short, and checks that each ends in a
 * FontError or in a font that layout can use. The broken files are written to the temporary
 * folder, some from the first bytes of a real font. A last test checks which font of the shared
 * stack serves a character.
 */
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

#include "engine/text/text_layout.h"
#include "fonts.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

fs::path WriteFile(const std::string& name, const std::string& bytes) {
  // Named for this process, so that two test runs on one machine keep their own files.
  fs::path path = fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // font is opened from it.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string ReadPrefix(const fs::path& path, std::size_t n) {
  std::ifstream f(path, std::ios::binary);
  std::string s(n, '\0');
  f.read(s.data(), static_cast<std::streamsize>(n));
  // Shrinks the string to what was read, so a file shorter than n gives no padding of zero bytes.
  s.resize(static_cast<std::size_t>(f.gcount()));
  return s;
}

TEST(Font, BadFilesAreErrorsThatNameTheFile) {
  const fs::path nunito = test::FontFolder() / "Nunito_800ExtraBold.ttf";
  struct Case {
    fs::path path;
    int face;
  } cases[] = {
      {fs::temp_directory_path() / "zintra-no-such-font.ttf", 0},
      {WriteFile("zintra-garbage.ttf", std::string(4096, '\x5a')), 0},
      {WriteFile("zintra-empty.ttf", ""), 0},
      {WriteFile("zintra-header-only.ttf", ReadPrefix(nunito, 12)), 0},
      {nunito, 7},  // a face the file does not have
  };
  for (const auto& c : cases) {
    try {
      Font::Load(c.path, c.face);
      ADD_FAILURE() << c.path << " loaded";
    } catch (const FontError& e) {
      EXPECT_NE(std::string(e.what()).find(c.path.filename().string()), std::string::npos) << e.what();
    }
  }
}

// A font cut short past its tables' directory may still open; drawing with it must not crash.
TEST(Font, TruncatedFontNeverCrashesTheLayout) {
  const fs::path nunito = test::FontFolder() / "Nunito_800ExtraBold.ttf";
  // The same file is overwritten with a longer prefix each round, and the font of a round is
  // released before the next begins.
  for (std::size_t n : {300u, 5000u, 60000u}) {
    fs::path path = WriteFile("zintra-cut.ttf", ReadPrefix(nunito, n));
    std::shared_ptr<Font> font;
    try {
      font = Font::Load(path);
    } catch (const FontError&) {
      // Refusing the file is as good an outcome as opening it.
      continue;
    }
    GlyphAtlas atlas(256);
    TextLayouter layouter(atlas);
    TextLayout out;
    FontStack stack({font});
    layouter.Layout(stack, "Cats in boxes", {}, out);
    // The text has 13 characters, two of them blanks without a quad, which leaves at most 11.
    // Fewer are accepted, as glyph data may be cut off.
    EXPECT_LE(out.quads.size(), 11u);
  }
}

TEST(Font, CjkFaceHasHanAndKanaThatTheLatinFaceLacks) {
  const auto& fonts = test::InterfaceFonts();
  EXPECT_TRUE(fonts.Primary().HasGlyph(U'A'));
  EXPECT_FALSE(fonts.Primary().HasGlyph(U'猫'));
  // Pick gives the position in the stack: 0 is the Latin font, 1 the CJK one.
  EXPECT_EQ(fonts.Pick(U'猫'), 1);
  EXPECT_EQ(fonts.Pick(U'ね'), 1);
  EXPECT_EQ(fonts.Pick(U'A'), 0);
}

}  // namespace
}  // namespace eng
