/*
 * Owns the loaded fonts and styles and keeps a list of raw Text pointers, which texts enter and
 * leave through Register and Unregister. Adding a style or changing the language only marks texts
 * dirty; the work waits for LayOut, which refreshes them, syncs the glyph pages and rebuilds
 * meshes. Submit then turns those meshes into draw items, so it has to run after LayOut in a
 * frame, which the hooks of Attach arrange.
 */
#include "engine/text/text_system.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"

namespace eng {
namespace {

TextSystem* current = nullptr;

}  // namespace

TextSystem::TextSystem(std::filesystem::path fontFolder)
    : TextSystem(MakeLooseFiles(std::move(fontFolder))) {}

// The pages and the layouter are both built on _atlas, so _atlas has to stay declared ahead of
// them in the class. The newest system becomes the current one.
TextSystem::TextSystem(std::shared_ptr<PackagedSource> source)
    : _source(std::move(source)), _pages(_atlas), _layouter(_atlas) {
  current = this;
}

TextSystem::~TextSystem() {
  // A newer system may hold the slot by now; without the test, destroying an older one would clear
  // it.
  if (current == this) current = nullptr;
}

TextSystem* TextSystem::Current() {
  return current;
}

// The style is assigned only after all its faces are found, so a FontError leaves an earlier style
// of that name as it was. Fonts loaded before the error stay cached.
void TextSystem::AddStyle(const std::string& name, const std::vector<FontFace>& faces) {
  std::vector<std::shared_ptr<Font>> fonts;
  for (const auto& f : faces) {
    // Two faces of one collection are separate entries, such as "a.ttc#0" and "a.ttc#1".
    std::string key = fmt::format("{}#{}", f.file, f.face);
    auto it = _fonts.find(key);
    if (it == _fonts.end()) {
      std::string address = std::filesystem::path(f.file).replace_extension().string();
      std::optional<PackagedSource::View> view;
      try {
        view = _source->Lend(address, f.file);
      } catch (const std::exception& e) {
        throw FontError(fmt::format("font file {} cannot be read: {}", f.file, e.what()));
      }
      if (!view)
        throw FontError(
            fmt::format("font file {} is missing from {}", f.file, _source->Where(address, f.file)));
      std::string where = _source->Where(address, f.file);
      // Used for the font, and hides the style's name inside this block. The file name is added
      // only if the location does not already contain it.
      std::string name = where.find(f.file) != std::string::npos ? where : f.file + " in " + where;
      it = _fonts.emplace(key, Font::FromBytes(view->owner, view->bytes, name, f.face)).first;
    }
    fonts.push_back(it->second);
  }
  if (fonts.empty()) throw FontError(fmt::format("font style {} names no font", name));
  _styles[name] = FontStack(std::move(fonts));
  // Nothing here records which text uses which style, so all are laid out again.
  for (Text* t : _texts) t->SetDirty();
}

const FontStack* TextSystem::FindStyle(std::string_view name) const {
  auto it = _styles.find(name);
  // Points into a map node: adding other styles leaves it valid, and replacing this style changes
  // what it points to.
  return it == _styles.end() ? nullptr : &it->second;
}

void TextSystem::SetLanguage(std::string language) {
  if (language == _language) return;
  _language = std::move(language);
  for (Text* t : _texts) t->SetDirty();
}

// The hooks capture this system and the renderer by plain pointer, so both must outlive the
// returned Scope, whose release removes the two hooks.
Scope TextSystem::Attach(Loop& loop, Renderer* renderer, int drawOrder) {
  // Late in the layout phase, so that rectangles have their sizes for this frame.
  auto layout =
      std::make_shared<Scope>(loop.AddHook(Phase::Layout, 1000, [this](const FrameTime&) { LayOut(); }));
  std::shared_ptr<Scope> draw;
  if (renderer) {
    draw = std::make_shared<Scope>(
        loop.AddHook(Phase::Draw, drawOrder, [this, renderer](const FrameTime&) { Submit(*renderer); }));
  }
  return Scope([layout, draw] {
    layout->Release();
    if (draw) draw->Release();
  });
}

void TextSystem::LayOut() {
  // All texts refresh before the one Sync, and meshes are built only after it. _meshStale carries
  // each result over to the second loop.
  for (Text* t : _texts)
    if (t->Refresh(*this)) t->_meshStale = true;
  _pages.Sync();
  for (Text* t : _texts)
    if (t->_meshStale || t->_meshQuads != t->_visibleQuads) t->RebuildMeshes(_pages);
}

void TextSystem::Submit(Renderer& renderer) const {
  const Material* material = GlyphPages::Material().get();
  for (const Text* t : _texts) {
    // Such a text is still laid out above, but gets no draw item here.
    if (t->_drawnByCanvas) continue;
    // Mesh p holds the quads of glyph page p, so a text with glyphs on pages 0 and 2 makes two
    // items and its empty mesh 1 is skipped.
    for (std::size_t p = 0; p < t->_meshes.size(); ++p) {
      const Mesh& mesh = t->_meshes[p];
      if (mesh.Empty()) continue;
      DrawItem item;
      item.mesh = &mesh;
      item.texture = _pages.Page(static_cast<int>(p)).get();
      item.material = material;
      item.transform = t->GetTransform().LocalToWorld();
      item.sortingLayer = static_cast<std::int16_t>(t->_sortingLayer);
      item.order = t->_order;
      item.layer = static_cast<std::uint8_t>(t->GetObject().Layer());
      renderer.Submit(item);
    }
  }
}

void TextSystem::Register(Text& text) {
  // Only the address is kept, so a text must unregister before it dies. The list must not change
  // while LayOut or Submit walks it.
  _texts.push_back(&text);
  text.SetDirty();
}

void TextSystem::Unregister(Text& text) {
  std::erase(_texts, &text);
}

}  // namespace eng
