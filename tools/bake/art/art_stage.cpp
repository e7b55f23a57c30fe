// The art stage: every SVG under content/art/ becomes a sprite on an atlas page in build/data/aa/atlas/,
// listed in sprites.txt by its address (its path under content/art/ without ".svg"). Each top folder is
// one atlas, so that a screen's pictures share pages and draw in few calls.
//
// An optional art.yaml in a folder sets how its pictures (and those below) are drawn:
//   scale: 2                  # pixels per SVG unit (default 1)
//   pixels_per_unit: 100      # sprite pixels per world unit (default 100)
//   pivot: [0.5, 0]           # the sprite's pivot, 0..1 from the lower-left corner (default centre)
//   sprites:                  # per picture of this folder, by file name without ".svg"
//     panel: {border: [24, 24, 24, 24]}   # 9-slice borders left, bottom, right, top, in SVG units
//     logo: {size: [800, 400]}            # pixels, instead of scale
// A picture's own entry may set scale, pixels_per_unit and pivot too.
#include <yaml-cpp/yaml.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include "bake/art/atlas_packer.h"
#include "bake/art/svg_raster.h"
#include "bake/stage.h"

namespace bake::art {
namespace {

// How one picture is drawn and listed. The border stays in SVG units here and becomes pixels only
// in Load, once the final size is known. When size is set, scale is ignored.
struct Options {
  float scale = 1, pixelsPerUnit = 100;
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec4 border{0};
  std::optional<glm::vec2> size;
};

// A picture that Load has read and drawn, kept until WriteAtlases packs it. Its own border is
// options.border converted to pixels.
struct Picture {
  std::string address, atlas;
  fs::path file;
  Options options;
  eng::Image image;
  glm::vec4 border{0};  // pixels
};

// Settings of one directory. Each sprites entry holds complete Options that started as a copy of
// the defaults, so Load takes either the entry or the defaults and merges nothing. The line is
// kept for faults that show up after parsing.
struct Folder {
  Options defaults;
  std::map<std::string, std::pair<Options, int>> sprites;  // name -> options, line
  fs::path file;
};

// Run draws every picture through Load, which gets settings from FolderOf and pixels from Raster,
// and packs only afterwards, because the packer needs all sizes of an atlas at once. The helpers
// rely on _context and _folders, which Run resets first.
class ArtStage : public Stage {
 public:
  std::string_view Name() const override { return "art"; }
  // Comes before the animation stage at 150, which collects the known asset addresses when it
  // starts.
  int Order() const override { return 20; }

  void Run(Context& context) override {
    _context = &context;
    _folders.clear();
    const fs::path root = context.content / "art";
    std::vector<Picture> pictures;
    std::set<fs::path> seen;
    if (fs::exists(root)) {
      std::vector<fs::path> files;
      for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
      }
      // Directory iteration has no fixed order. Sorting gives the packer the same input for the
      // same files, so pages and sprites.txt don't change between runs.
      std::sort(files.begin(), files.end());
      for (const auto& f : files) {
        // Recorded before Load, so that a picture refused there is not also reported by
        // CheckEntries as missing.
        seen.insert(f);
        if (auto p = Load(root, f)) pictures.push_back(std::move(*p));
      }
      CheckEntries(seen);
    }
    // Runs even when there are no pictures: sprites.txt is then just its header line, and old
    // pages are removed.
    WriteAtlases(pictures);
  }

 private:
  // Defaults of a folder, inherited from its parents; sprite entries belong to the folder itself.
  const Folder& FolderOf(const fs::path& root, const fs::path& dir) {
    auto it = _folders.find(dir);
    if (it != _folders.end()) return it->second;
    Folder folder;
    // The recursion climbs to the art root and stops there. The parent is finished before this
    // folder is parsed, so its defaults are the starting values, and _current, which Parse sets,
    // names the right file in faults.
    if (dir != root && dir.has_parent_path()) folder.defaults = FolderOf(root, dir.parent_path()).defaults;
    folder.file = dir / "art.yaml";
    if (fs::exists(folder.file)) Parse(folder);
    return _folders.emplace(dir, std::move(folder)).first->second;
  }

  void Parse(Folder& folder) {
    _current = folder.file;
    YAML::Node doc;
    try {
      doc = YAML::LoadFile(folder.file.string());
    } catch (const YAML::Exception& e) {
      // yaml-cpp counts lines from 0 and faults count from 1, hence the + 1 here and below.
      _context->Refuse(folder.file, e.mark.line + 1, e.msg);
      return;
    }
    if (!doc.IsMap()) {
      // An empty art.yaml is accepted and leaves the inherited defaults as they are.
      if (!doc.IsNull()) _context->Refuse(folder.file, doc.Mark().line + 1, "art.yaml is a map of settings");
      return;
    }
    for (const auto& kv : doc) {
      std::string key = kv.first.as<std::string>();
      if (key == "sprites") {
        if (!kv.second.IsMap()) {
          _context->Refuse(folder.file, kv.second.Mark().line + 1,
                           "sprites is a map from picture name to settings");
          continue;
        }
        for (const auto& s : kv.second) {
          Options o = folder.defaults;
          if (!s.second.IsMap()) {
            _context->Refuse(folder.file, s.second.Mark().line + 1, "a picture's settings are a map");
            continue;
          }
          for (const auto& p : s.second) Setting(o, p.first, p.second, true);
          folder.sprites[s.first.as<std::string>()] = {o, s.first.Mark().line + 1};
        }
      } else {
        Setting(folder.defaults, kv.first, kv.second, false);
      }
    }
  }

  // Applies one key to o, or refuses it and leaves o unchanged. perSprite is true inside a
  // picture's entry; border and size are accepted only there, and in a folder's defaults they
  // count as unknown settings.
  void Setting(Options& o, const YAML::Node& keyNode, const YAML::Node& v, bool perSprite) {
    const std::string key = keyNode.as<std::string>();
    const int line = keyNode.Mark().line + 1;
    // Succeeds only for a sequence of exactly n finite numbers, none negative. On failure out may
    // be partly filled, so f is read only after a success.
    auto numbers = [&](std::size_t n, float* out) {
      if (!v.IsSequence() || v.size() != n) return false;
      for (std::size_t i = 0; i < n; ++i) {
        try {
          out[i] = v[i].as<float>();
        } catch (const YAML::Exception&) {
          return false;
        }
        if (!std::isfinite(out[i]) || out[i] < 0) return false;
      }
      return true;
    };
    float f[4];
    if (key == "scale" || key == "pixels_per_unit") {
      float x = -1;
      try {
        x = v.as<float>();
      } catch (const YAML::Exception&) {
      }
      // A value that is not a number leaves x at -1 and is refused here too. Writing !(x > 0)
      // instead of x <= 0 also catches NaN.
      if (!(x > 0) || !std::isfinite(x)) {
        _context->Refuse(_current, line, key + " must be a positive number");
        return;
      }
      (key == "scale" ? o.scale : o.pixelsPerUnit) = x;
    } else if (key == "pivot" && numbers(2, f) && f[0] <= 1 && f[1] <= 1) {
      o.pivot = {f[0], f[1]};
    } else if (key == "border" && perSprite && numbers(4, f)) {
      o.border = {f[0], f[1], f[2], f[3]};
    } else if (key == "size" && perSprite && numbers(2, f) && f[0] >= 1 && f[1] >= 1) {
      // A known key with a bad value fails its own condition above and drops to the next branch,
      // which tells it apart from an unknown key.
      o.size = glm::vec2(f[0], f[1]);
    } else if (key == "pivot" || (perSprite && (key == "border" || key == "size"))) {
      _context->Refuse(_current, line, fmt::format("bad value for {}", key));
    } else {
      _context->Refuse(_current, line, fmt::format("unknown art setting \"{}\"", key));
    }
  }

  std::optional<Picture> Load(const fs::path& root, const fs::path& file) {
    Picture p;
    p.file = file;
    fs::path rel = fs::relative(file, root);
    rel.replace_extension();
    p.address = rel.generic_string();
    // hud/icons/heart.svg gets the address hud/icons/heart and the atlas hud. A picture directly
    // under the root goes to the atlas art.
    p.atlas = rel.has_parent_path() ? rel.begin()->string() : "art";
    // The fields in sprites.txt are separated by spaces, so a space in an address would shift all
    // fields after it.
    if (p.address.find_first_of(" \t\r\n") != std::string::npos) {
      _context->Refuse(file, 0, "a picture's path is its address and may hold no spaces");
      return std::nullopt;
    }
    const Folder& folder = FolderOf(root, file.parent_path());
    auto entry = folder.sprites.find(file.stem().string());
    p.options = entry != folder.sprites.end() ? entry->second.first : folder.defaults;

    const std::string svg = ReadFile(file);
    std::string error;
    auto natural = SvgSize(svg, error);
    if (!natural) {
      _context->Refuse(file, 0, "cannot read the picture: " + error);
      return std::nullopt;
    }
    glm::vec2 size = p.options.size ? *p.options.size : *natural * p.options.scale;
    // Rounds to whole pixels, but never to none: 10.3 units at scale 2 give 21 pixels, and 0.3
    // pixels still give 1.
    int w = std::max(1, static_cast<int>(std::lround(size.x))),
        h = std::max(1, static_cast<int>(std::lround(size.y)));
    if (w + 2 * kMargin > kPageSize || h + 2 * kMargin > kPageSize) {
      _context->Refuse(file, 0, fmt::format("{} x {} pixels do not fit on a {} page", w, h, kPageSize));
      return std::nullopt;
    }
    // Taken from the rounded size, and separately per axis, since size may stretch the picture. A
    // 400 x 400 SVG drawn at 800 x 400 has factors 2 and 1, so borders of 24 become 48 left and
    // right and 24 bottom and top.
    const glm::vec2 pixelsPerSvgUnit(w / natural->x, h / natural->y);
    p.border = glm::round(p.options.border * glm::vec4(pixelsPerSvgUnit, pixelsPerSvgUnit));
    if (p.border.x + p.border.z > w || p.border.y + p.border.w > h) {
      _context->Refuse(folder.file, entry != folder.sprites.end() ? entry->second.second : 0,
                       p.address + ": the borders are wider than the picture");
    }
    p.image = Raster(svg, w, h, file);
    if (p.image.width == 0) return std::nullopt;
    return p;
  }

  // Drawing is the slow part; its result is kept by content hash outside the checkout.
  eng::Image Raster(const std::string& svg, int w, int h, const fs::path& file) {
    // The key covers all that decides the pixels: the SVG text, the target size and the library
    // versions. Changing any of them leads to a new file name, so old entries need no clearing.
    const std::uint64_t key = Hash(fmt::format("{}x{} {}", w, h, RasterizerVersion()), Hash(svg));
    const fs::path cached = _context->cache / "art" / fmt::format("{:016x}.rgba", key);
    eng::Image image;
    std::error_code ec;
    if (fs::exists(cached, ec)) {
      std::string bytes = ReadFile(cached);
      // The cached file is bare RGBA without a header, so its length is the only check. A file of
      // another length is ignored and drawn again.
      if (bytes.size() == static_cast<std::size_t>(w) * h * 4) {
        image.width = w, image.height = h;
        image.rgba.assign(bytes.begin(), bytes.end());
        return image;
      }
    }
    try {
      image = RasterizeSvg(svg, w, h);
    } catch (const std::exception& e) {
      _context->Refuse(file, 0, std::string("cannot draw the picture: ") + e.what());
      // The empty image has width 0, which Load takes as a failure already reported.
      return {};
    }
    fs::create_directories(cached.parent_path(), ec);
    // Written under a temporary name and then renamed, so an interrupted write does not leave half
    // a picture under the cached name. The inner block closes the stream before the rename.
    fs::path temp = cached;
    temp += ".tmp";
    {
      std::ofstream f(temp, std::ios::binary | std::ios::trunc);
      f.write(reinterpret_cast<const char*>(image.rgba.data()),
              static_cast<std::streamsize>(image.rgba.size()));
    }
    fs::rename(temp, cached, ec);
    return image;
  }

  // Needs _folders complete, so it runs after all pictures are loaded.
  void CheckEntries(const std::set<fs::path>& svgs) {
    for (const auto& [dir, folder] : _folders) {
      for (const auto& [name, entry] : folder.sprites) {
        if (!svgs.count(dir / (name + ".svg"))) {
          _context->Refuse(folder.file, entry.second,
                           fmt::format("there is no {}.svg beside art.yaml", name));
        }
      }
    }
  }

  void WriteAtlases(std::vector<Picture>& pictures) {
    std::map<std::string, std::vector<Picture*>> atlases;
    for (auto& p : pictures) atlases[p.atlas].push_back(&p);
    std::string table = "zintra-sprites 1\n", sprites;
    std::set<std::string> written;
    // Pages are numbered across all atlases in the order of their page lines. If the first atlas
    // has 2 pages, page 0 of the second is listed as 2.
    int pageIndex = 0;
    for (auto& [name, list] : atlases) {
      std::vector<std::pair<int, int>> sizes;
      for (auto* p : list) sizes.emplace_back(p->image.width, p->image.height);
      PackResult packed = Pack(sizes);
      std::vector<eng::Image> pages;
      for (auto [w, h] : packed.pageSizes) pages.emplace_back(w, h);
      for (std::size_t i = 0; i < list.size(); ++i) {
        const Picture& p = *list[i];
        // Pack keeps the input order, so index i is the same picture in list and rects. Load has
        // refused whatever is too large for a page, so r.page is valid here.
        const PackedRect& r = packed.rects[i];
        Blit(pages[r.page], p.image, r.x, r.y);
        // The table holds the pivot in pixels: 0.5 of a 200 pixel width is written as 100.
        const glm::vec2 pivot = p.options.pivot * glm::vec2(p.image.width, p.image.height);
        sprites +=
            fmt::format("sprite {} {} {} {} {} {} {:g} {:g} {:g} {:g} {:g} {:g} 0 0 0 0 {:g}\n", p.address,
                        pageIndex + r.page, r.x, r.y, p.image.width, p.image.height, pivot.x, pivot.y,
                        p.border.x, p.border.y, p.border.z, p.border.w, p.options.pixelsPerUnit);
      }
      for (std::size_t k = 0; k < pages.size(); ++k) {
        const std::string file = fmt::format("{}_{}.png", name, k);
        table += fmt::format("page {} {} {}\n", file, pages[k].width, pages[k].height);
        _context->Write(fs::path("aa") / "atlas" / file, eng::EncodePng(pages[k]));
        written.insert(file);
      }
      pageIndex += static_cast<int>(pages.size());
    }
    _context->Write(fs::path("aa") / "atlas" / "sprites.txt", table + sprites);
    // Pages of atlases that shrank or went away would otherwise linger.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(_context->out / "aa" / "atlas", ec)) {
      if (e.path().extension() == ".png" && !written.count(e.path().filename().string()))
        fs::remove(e.path(), ec);
    }
  }

  // Copies the picture with a one-pixel copy of its edge around it.
  static void Blit(eng::Image& page, const eng::Image& src, int x0, int y0) {
    // Runs one pixel past each side, and the clamp repeats the nearest edge pixel. A picture 10
    // wide at x0 = 2 fills columns 1 to 12. This stays on the page only because kMargin is at
    // least 1.
    for (int y = -1; y <= src.height; ++y) {
      for (int x = -1; x <= src.width; ++x) {
        int sx = std::clamp(x, 0, src.width - 1), sy = std::clamp(y, 0, src.height - 1);
        page.Set(x0 + x, y0 + y, src.At(sx, sy));
      }
    }
  }

  Context* _context = nullptr;
  fs::path _current;
  std::map<fs::path, Folder> _folders;
};

RegisterStage<ArtStage> registration;

}  // namespace
}  // namespace bake::art
