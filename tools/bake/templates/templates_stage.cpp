// Packages content/templates: each template, checked against the type descriptions of every module
// (the bake links them all), becomes aa/templates/<address>.flex.
#include <algorithm>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "bake/stage.h"
#include "bake/templates/name_checks.h"
#include "bake/templates/template_compiler.h"
#include "engine/reflect/type.h"

namespace bake {

std::map<std::string, KnownNamesFactory>& NameChecks() {
  static std::map<std::string, KnownNamesFactory> checks;
  return checks;
}

namespace {

// Raise when the packaged form or the checks change, so that every cached bake is redone.
constexpr int kVersion = 1;

// An asset address is anything the stages before this one made (sprites, clips, fonts), or a template.
KnownNames AssetAddresses(const Context& context) {
  KnownNames known = context.Addresses();
  TemplateCompiler templates(context.content / "templates", [](auto&&...) {});
  for (auto& address : templates.Addresses()) known.insert(address);
  return known;
}

const RegisterNameCheck assetAddresses("asset address", &AssetAddresses);
// Sprite fields name only sprites of the atlas.
const RegisterNameCheck sprites("sprite", [](const Context& context) { return context.Sprites(); });

// What the type descriptions say, so that a changed component refuses or rebakes the templates.
std::string DescribeTypes() {
  std::string out;
  for (const eng::TypeDesc* type : eng::TypeDesc::All()) {
    out += fmt::format("{}<{}{}\n", type->Name(), type->Base() ? type->Base()->Name() : "",
                       type->IsAbstract() ? " abstract" : "");
    for (const eng::FieldDesc* f : type->Fields())
      out += fmt::format(" {} {} {}\n", f->name, f->type->name, f->flags);
  }
  // Enumerators are not listed in the descriptions; the program that reads them is.
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec)
    out += fmt::format("{} {}\n", fs::file_size(self, ec),
                       fs::last_write_time(self, ec).time_since_epoch().count());
  return out;
}

class TemplatesStage : public Stage {
 public:
  std::string_view Name() const override { return "templates"; }
  // After every stage whose outputs the templates name.
  int Order() const override { return 200; }

  void Run(Context& context) override {
    const fs::path folder = context.content / "templates";
    std::map<std::string, KnownNames> checks;
    for (auto& [kind, make] : NameChecks()) checks[kind] = make(context);

    // Nothing to do when no template, theme, known name or type description changed since last time.
    std::uint64_t key = Hash(fmt::format("templates {}\n{}", kVersion, DescribeTypes()));
    std::vector<fs::path> sources;
    std::error_code ec;
    if (fs::is_directory(folder, ec))
      for (auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    for (auto& file : sources)
      key = Hash(ReadFile(file), Hash(fs::relative(file, folder).generic_string(), key));
    for (auto& [kind, names] : checks) {
      key = Hash(kind, key);
      for (auto& name : names) key = Hash(name, key);
    }
    // One stamp an output folder, so that checkouts sharing the cache do not undo each other's.
    const fs::path stamp =
        context.cache / "templates" /
        fmt::format("{:016x}.txt", Hash(fs::absolute(context.out).lexically_normal().string()));
    std::string stampText = fmt::format("{:016x}\n", key);
    if (Fresh(context, stamp, stampText)) return;

    TemplateCompiler compiler(
        folder,
        [&](const std::string& file, int line, const std::string& message) {
          context.Refuse(file, line, message);
        },
        [&](std::string_view kind, const std::string& name) {
          auto it = checks.find(std::string(kind));
          return it == checks.end() || it->second.contains(name);
        });
    const std::size_t faultsBefore = context.Faults().size();
    std::set<fs::path> written;
    std::string outputs;
    for (auto& address : compiler.Addresses()) {
      std::string bytes = compiler.Compile(address);
      if (bytes.empty()) continue;
      fs::path file = fs::path("aa") / "templates" / (address + ".flex");
      context.Write(file, bytes);
      written.insert(context.out / file);
      outputs += fmt::format("{} {:016x}\n", file.generic_string(), Hash(bytes));
    }
    // Templates that were deleted or renamed would otherwise linger.
    fs::path out = context.out / "aa" / "templates";
    std::vector<fs::path> stale;
    if (fs::is_directory(out, ec))
      for (auto& entry : fs::recursive_directory_iterator(out, ec))
        if (entry.is_regular_file() && !written.contains(entry.path())) stale.push_back(entry.path());
    for (auto& file : stale) fs::remove(file, ec);

    if (context.Faults().size() != faultsBefore) return;  // a refused bake is tried again next time
    fs::create_directories(stamp.parent_path(), ec);
    std::ofstream(stamp, std::ios::binary | std::ios::trunc) << stampText << outputs;
  }

 private:
  // The stamp matches, and every template it lists is there with the bytes it had. The cache is
  // shared by every checkout that bakes, so the bytes are what says the output is this content's.
  static bool Fresh(Context& context, const fs::path& stamp, const std::string& keyLine) {
    std::ifstream in(stamp, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line) || line + "\n" != keyLine) return false;
    std::vector<std::pair<fs::path, std::string>> files;
    std::error_code ec;
    while (std::getline(in, line)) {
      auto space = line.rfind(' ');
      if (space == std::string::npos) continue;
      fs::path file = line.substr(0, space);
      if (!fs::is_regular_file(context.out / file, ec)) return false;
      std::string bytes = ReadFile(context.out / file);
      if (fmt::format("{:016x}", Hash(bytes)) != line.substr(space + 1)) return false;
      files.emplace_back(std::move(file), std::move(bytes));
    }
    for (auto& [file, bytes] : files) context.Write(file, bytes);  // known to later stages as written
    return true;
  }
};

const RegisterStage<TemplatesStage> registered;

}  // namespace
}  // namespace bake
