// Packs what the game loads by address into bundles and writes their catalog (aa/catalog.bin):
// the design tables and the small tables of the other kinds in bundle 00, which the game loads
// first, then one bundle a kind of asset, each listing every bundle it needs. Addresses are the names the
// code asks for: a template's path ("title/title_ui"), a clip's name ("Sfx_Bbong"), a table's
// ("TableContainer"), and the addresses that content/addresses.yaml gives templates
// ("PopupContainer"). Two addresses with one hash, or one address twice, are refused naming both.
#include <map>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "bake/stage.h"
#include "lib/asset_loader/bundle_file.h"
#include "lib/asset_loader/resource_catalog.h"

namespace bake {
namespace {

struct Asset {
  std::string address;
  fs::path file;  // relative to out
};

struct Group {
  std::string name;
  std::vector<Asset> assets;
  std::vector<std::uint8_t> needs;
};

// The small tables every load needs (the sound and sprite tables, the mixer layout) go with the
// design tables into bundle 00.
bool IsTable(const fs::path& file) {
  return file.extension() == ".txt" || file.extension() == ".mixer";
}

class BundlesStage final : public Stage {
 public:
  std::string_view Name() const override { return "bundles"; }
  int Order() const override { return 400; }

  void Run(Context& context) override {
    // Bundle ids in a fixed order: the tables, then one bundle a kind in name order, templates last,
    // since a template may name a sprite, a font, a clip or an animation of any other.
    const std::size_t before = context.Faults().size();
    std::vector<Group> groups{{"scripts", {}, {}}};
    std::map<std::string, fs::path> templates;
    std::vector<std::string> kinds;
    if (fs::is_directory(context.out / "aa"))
      for (auto& entry : fs::directory_iterator(context.out / "aa"))
        if (entry.is_directory()) kinds.push_back(entry.path().filename().string());
    std::sort(kinds.begin(), kinds.end(), [](const std::string& a, const std::string& b) {
      return (a == "templates") != (b == "templates") ? b == "templates" : a < b;
    });
    for (const char* table : {"TableContainer", "CatDiaryTable", "TreasureUnlockTable"})
      if (fs::exists(context.out / "Resources" / (std::string(table) + ".bytes")))
        groups[0].assets.push_back({table, fs::path("Resources") / (std::string(table) + ".bytes")});
    for (const std::string& kind : kinds) {
      fs::path root = context.out / "aa" / kind;
      std::vector<fs::path> files;
      for (auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() != ".tmp")
          files.push_back(fs::relative(entry.path(), context.out));
      std::sort(files.begin(), files.end());
      groups.push_back({kind, {}, {}});
      for (const fs::path& file : files) {
        std::string address = fs::relative(context.out / file, root).replace_extension().generic_string();
        // Clips, animators and timelines share their names with the templates that play them.
        if (kind == "animation" || kind == "timelines") address = kind + "/" + address;
        (IsTable(file) ? groups[0] : groups.back()).assets.push_back({address, file});
        if (kind == "templates") templates[address] = file;
      }
      if (kind == "templates")
        for (std::size_t g = 1; g + 1 < groups.size(); ++g) groups.back().needs.push_back(std::uint8_t(g));
    }
    ReadAliases(context, templates, [&](std::string alias, fs::path file) {
      groups.back().assets.push_back({std::move(alias), std::move(file)});
    });
    if (groups.size() > 255) return context.Refuse("", 0, "more kinds of assets than bundles");

    std::map<std::uint32_t, std::string> hashes;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> locations;
    std::vector<std::vector<std::uint8_t>> dependencies;
    for (std::size_t id = 0; id < groups.size(); ++id) {
      std::vector<std::pair<std::uint32_t, std::string>> assets;
      for (const Asset& asset : groups[id].assets) {
        std::uint32_t hash = std::uint32_t(vantor::AddressUtils::Hash(asset.address));
        auto [at, fresh] = hashes.emplace(hash, asset.address);
        if (!fresh) {
          context.Refuse(asset.file, 0,
                         at->second == asset.address
                             ? fmt::format("the address \"{}\" names two assets", asset.address)
                             : fmt::format("the addresses \"{}\" and \"{}\" share the hash {}", at->second,
                                           asset.address, vantor::Hex::To6(hash)));
          continue;
        }
        assets.emplace_back(hash, ReadFile(context.out / asset.file));
        locations.emplace_back(hash, std::uint8_t(id));
      }
      context.Write(fs::path("aa") / vantor::Hex::To2(std::uint8_t(id)),
                    vantor::BundleFile::Write(std::move(assets)));
      dependencies.push_back(groups[id].needs);
    }
    context.Write("aa/catalog.bin", vantor::ResourceCatalog::Write(dependencies, std::move(locations)));
    if (context.Faults().size() != before) return;
    // The game reads only the bundles: the loose files they were packed from leave the packaged data.
    for (const std::string& kind : kinds) fs::remove_all(context.out / "aa" / kind);
  }

 private:
  template <typename Add>
  static void ReadAliases(Context& context, const std::map<std::string, fs::path>& templates, Add&& add) {
    fs::path file = context.content / "addresses.yaml";
    if (!fs::exists(file)) return;
    YAML::Node root;
    try {
      root = YAML::LoadFile(file.string());
    } catch (const YAML::Exception& e) {
      context.Refuse(file, e.mark.line + 1, e.what());
      return;
    }
    if (!root.IsMap()) return context.Refuse(file, 1, "a map of address: template path is expected");
    for (const auto& entry : root) {
      int line = entry.first.Mark().line + 1;
      if (!entry.second.IsScalar()) {
        context.Refuse(file, line, "an address names one template path");
        continue;
      }
      auto it = templates.find(entry.second.as<std::string>());
      if (it == templates.end()) {
        context.Refuse(file, line,
                       fmt::format("\"{}\" names the template \"{}\", which the content does not have",
                                   entry.first.as<std::string>(), entry.second.as<std::string>()));
        continue;
      }
      add(entry.first.as<std::string>(), it->second);
    }
  }
};

const RegisterStage<BundlesStage> registered;

}  // namespace
}  // namespace bake
