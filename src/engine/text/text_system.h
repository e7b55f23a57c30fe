// The text service of a run: named font styles, the glyph atlas with its pages, and every live Text.
// Texts lay out in the frame's layout phase and are submitted to the renderer in its draw phase.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include "engine/io/packaged_source.h"

#include "engine/core/scope.h"
#include "engine/text/glyph_pages.h"

namespace eng {

class Loop;
class Renderer;
class Text;

struct FontFace {
  std::string file;  // in the font folder
  int face = 0;      // within a collection (.ttc)
};

class TextSystem {
 public:
  explicit TextSystem(std::filesystem::path fontFolder);
  // Fonts found through `source` by their file name without its extension ("Nunito_800ExtraBold").
  explicit TextSystem(std::shared_ptr<PackagedSource> source);
  ~TextSystem();
  TextSystem(const TextSystem&) = delete;
  TextSystem& operator=(const TextSystem&) = delete;

  // The one of this run; null when none has been made (texts then stay empty).
  static TextSystem* Current();

  // Loads a style's fonts now, primary first; FontError names the file that is missing or bad.
  void AddStyle(const std::string& name, const std::vector<FontFace>& faces);
  const FontStack* FindStyle(std::string_view name) const;
  // The language texts are broken into lines and shaped for (a BCP 47 tag: "en", "zh-Hans", "ja").
  void SetLanguage(std::string language);
  const std::string& Language() const { return _language; }

  TextLayouter& Layouter() { return _layouter; }
  GlyphPages& Pages() { return _pages; }
  // Every live text, in the order they came alive.
  const std::vector<Text*>& Texts() const { return _texts; }

  // Joins the frame: LayOut in the layout phase and, with a renderer, Submit at `drawOrder` of the
  // draw phase (between the renderer's BeginFrame and Render).
  [[nodiscard]] Scope Attach(Loop& loop, Renderer* renderer, int drawOrder = 0);
  // Lays out the texts whose text, settings or box changed and uploads the glyphs that came new.
  void LayOut();
  void Submit(Renderer& renderer) const;

 private:
  friend class Text;
  void Register(Text& text);
  void Unregister(Text& text);

  std::shared_ptr<PackagedSource> _source;
  std::map<std::string, std::shared_ptr<Font>, std::less<>> _fonts;  // by file and face
  std::map<std::string, FontStack, std::less<>> _styles;
  GlyphAtlas _atlas;
  GlyphPages _pages;
  TextLayouter _layouter;
  std::vector<Text*> _texts;
  std::string _language = "en";
};

}  // namespace eng
