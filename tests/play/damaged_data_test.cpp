// Missing or damaged packaged data: each kind of file the game opens is removed from, or spoiled in,
// a copy of the baked data. The game either refuses to start with an error naming the file, or plays
// on with an error line naming it; it never crashes.
#include <cstdlib>
#include <fstream>

#include "lib/asset_loader/resource_catalog.h"
#include "play.h"

namespace zintra::play {
namespace {

namespace fs = std::filesystem;

enum class Damage { Remove, Garbage, Truncate };

// Links every entry of `from` into `to`, except the one `keep` names: a folder on its way is made
// real and linked the same way, the file itself is left out.
void LinkAllBut(const fs::path& from, const fs::path& to, const fs::path& keep) {
  fs::create_directories(to);
  auto first = *keep.begin();
  auto rest = keep.lexically_relative(first);
  for (const auto& entry : fs::directory_iterator(from)) {
    auto name = entry.path().filename();
    if (name != first)
      fs::create_symlink(entry.path(), to / name);
    else if (rest != ".")
      LinkAllBut(entry.path(), to / name, rest);
  }
}

// The baked data as links, with the one file left out or replaced by a damaged copy.
fs::path DamagedCopy(const fs::path& data, const std::string& file, Damage damage, const std::string& name) {
  auto copy = fs::temp_directory_path() / ("zintra-damaged-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(copy);
  LinkAllBut(fs::absolute(data), copy, file);
  if (damage == Damage::Remove) return copy;
  std::ifstream in(data / file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (damage == Damage::Garbage)
    for (std::size_t i = 16; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(bytes[i] * 31 + 17);
  if (damage == Damage::Truncate) bytes.resize(bytes.size() / 3);
  std::ofstream(copy / file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return copy;
}

// Through the title, into the notice and back, a few drawn frames, then the tap into the tower.
constexpr const char* kSteps[] = {"wait 1",  "tap 57 60", "wait 0.5",    "key back",
                                  "draw on", "wait 0.1",  "tap 270 600", "wait 1.5"};

// The bundle file that holds an address, as the catalog says: "aa/04".
std::string BundleOf(const fs::path& data, const char* address) {
  std::ifstream in(data / "aa" / "catalog.bin", std::ios::binary);
  auto bytes = std::make_shared<const std::string>(std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>());
  vantor::ResourceCatalog catalog(bytes, "catalog.bin");
  return "aa/" +
         vantor::AssetBundleIdUtils::Name(catalog.GetContainingBundle(vantor::AddressUtils::Hash(address)));
}

struct Case {
  const char* name;
  const char* file;  // below the packaged folder
  Damage damage;
};

TEST(DamagedData, TheGameNamesTheFileAndDoesNotCrash) {
  const char* data = std::getenv("ZINTRA_DATA");
  if (!data || !fs::exists(fs::path(data) / "aa" / "catalog.bin")) GTEST_SKIP() << "needs baked data";
  // The same steps on the data as baked say nothing: every error below comes from the damage.
  {
    Game intact;
    for (const char* command : kSteps) {
      auto answer = intact.Do(command);
      EXPECT_EQ(answer.Get("errors").Size(), 0u) << command << ": " << answer.Dump();
    }
  }
  // No screen reads a level picture yet; one joins the table when a screen does.
  for (const Case& c : {
           Case{"catalog_missing", "aa/catalog.bin", Damage::Remove},
           Case{"catalog_garbage", "aa/catalog.bin", Damage::Garbage},
           Case{"catalog_truncated", "aa/catalog.bin", Damage::Truncate},
           Case{"tables_missing", "TableContainer", Damage::Remove},
           Case{"tables_garbage", "TableContainer", Damage::Garbage},
           Case{"pages_truncated", "ui_0", Damage::Truncate},
           Case{"clips_missing", "Bgm_TowerScene", Damage::Remove},
           Case{"fonts_garbage", "Nunito_800ExtraBold", Damage::Garbage},
           Case{"templates_missing", "title/title_ui", Damage::Remove},
           Case{"templates_truncated", "title/title_ui", Damage::Truncate},
       }) {
    SCOPED_TRACE(c.name);
    // A case names a file, or an address whose bundle it damages.
    const std::string named = fs::path(c.file).has_extension() ? c.file : BundleOf(data, c.file);
    auto copy = DamagedCopy(data, named, c.damage, c.name);
    std::string said;
    try {
      AppOptions options;
      options.data = copy;
      Game game(options);
      for (const char* command : kSteps) {
        auto answer = game.Do(command);
        for (std::size_t i = 0; i < answer.Get("errors").Size(); ++i)
          said += answer.Get("errors").At(i).AsString() + "\n";
      }
    } catch (const std::exception& e) {
      said = std::string("the game could not start: ") + e.what();
    }
    EXPECT_NE(said.find(named), std::string::npos) << "no error names " << named << ":\n" << said;
    fs::remove_all(copy);
  }
}

}  // namespace
}  // namespace zintra::play
