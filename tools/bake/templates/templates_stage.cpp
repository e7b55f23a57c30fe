// Packages content/templates: each template, checked against the type descriptions of every module
// (the bake links them all), becomes aa/templates/<address>.flex.
#include <fstream>
#include <set>
#include <sstream>

#include "bake/stage.h"
#include "bake/templates/name_checks.h"
#include "bake/templates/template_compiler.h"

namespace bake {

std::map<std::string, NameCheckFactory>& NameChecks() {
  static std::map<std::string, NameCheckFactory> checks;
  return checks;
}

namespace {

// An asset address is a sprite of the atlas table, a template, or a file the stages wrote below
// aa/<kind>/, named by its path there without the extension.
NameCheck AssetAddresses(const Context& context) {
  auto known = std::make_shared<std::set<std::string>>();
  std::ifstream sprites(context.out / "aa" / "atlas" / "sprites.txt");
  for (std::string line; std::getline(sprites, line);) {
    std::istringstream in(line);
    std::string kind, address;
    if (in >> kind >> address && kind == "sprite") known->insert(address);
  }
  std::error_code ec;
  fs::path aa = context.out / "aa";
  if (fs::is_directory(aa, ec))
    for (auto& entry : fs::recursive_directory_iterator(aa, ec)) {
      if (!entry.is_regular_file()) continue;
      auto rel = fs::relative(entry.path(), aa).replace_extension();
      auto it = rel.begin();
      if (it == rel.end() || ++it == rel.end()) continue;
      fs::path inKind;
      for (; it != rel.end(); ++it) inKind /= *it;
      known->insert(inKind.generic_string());
    }
  TemplateCompiler templates(context.content / "templates", [](auto&&...) {});
  for (auto& address : templates.Addresses()) known->insert(address);
  return [known](const std::string& name) { return known->contains(name); };
}

const RegisterNameCheck assetAddresses("asset address", &AssetAddresses);

class TemplatesStage : public Stage {
 public:
  std::string_view Name() const override { return "templates"; }
  // After the stages whose outputs the templates name.
  int Order() const override { return 80; }

  void Run(Context& context) override {
    std::map<std::string, NameCheck> checks;
    for (auto& [kind, make] : NameChecks()) checks[kind] = make(context);
    TemplateCompiler compiler(
        context.content / "templates",
        [&](const std::string& file, int line, const std::string& message) {
          context.Refuse(file, line, message);
        },
        [&](std::string_view kind, const std::string& name) {
          auto it = checks.find(std::string(kind));
          return it == checks.end() || it->second(name);
        });
    std::set<fs::path> written;
    for (auto& address : compiler.Addresses()) {
      std::string bytes = compiler.Compile(address);
      if (bytes.empty()) continue;
      fs::path file = fs::path("aa") / "templates" / (address + ".flex");
      context.Write(file, bytes);
      written.insert(context.out / file);
    }
    // Templates that were deleted or renamed would otherwise linger.
    std::error_code ec;
    fs::path folder = context.out / "aa" / "templates";
    std::vector<fs::path> stale;
    if (fs::is_directory(folder, ec))
      for (auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && !written.contains(entry.path())) stale.push_back(entry.path());
    for (auto& file : stale) fs::remove(file, ec);
  }
};

const RegisterStage<TemplatesStage> registered;

}  // namespace
}  // namespace bake
