// Packages content/animation (clips and animators) and content/timelines: each file is read by the
// same code the game reads it with, against the type descriptions, the asset addresses the stages
// before made, and the clips beside it; then written as aa/animation/<address>.flex or
// aa/timelines/<address>.flex. A fault names the file and line.
#include <algorithm>
#include <set>

#include "bake/stage.h"
#include "bake/templates/yaml_flex.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/timeline_asset.h"

namespace bake {
namespace {

constexpr int kVersion = 1;

// Faults go to the bake with the file and line of the node; names are checked against what exists.
class Checking final : public eng::ReadContext {
 public:
  Checking(Context& context, const std::set<std::string>& assets, const std::set<std::string>& clips)
      : _context(context), _assets(assets), _clips(clips) {}

  void Fail(const eng::Node& at, const std::string& message) override {
    auto& value = static_cast<const YamlNode&>(at).Value();
    _context.Refuse(value.file, value.line, message);
  }
  void ResolveRef(const eng::Node& at, const eng::TypeDesc*, std::function<void(eng::Entity*)>) override {
    Fail(at, "a reference has no place here");
  }
  void CheckName(const eng::Node& at, std::string_view kind, const std::string& name) override {
    if (kind == "asset address" && !_assets.contains(name))
      Fail(at, "unknown asset address \"" + name + "\"");
    if (kind == "animation clip" && !_clips.contains(name))
      Fail(at, "unknown animation clip \"" + name + "\"");
  }

 private:
  Context& _context;
  const std::set<std::string>& _assets;
  const std::set<std::string>& _clips;
};

struct Source {
  std::string address;
  fs::path relative;  // to content/
  YamlValue root;
};

std::vector<Source> ReadFolder(Context& context, const std::string& folder) {
  std::vector<Source> out;
  fs::path dir = context.content / folder;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  std::vector<fs::path> files;
  for (auto& entry : fs::recursive_directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".yaml") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (auto& file : files) {
    fs::path relative = fs::relative(file, context.content);
    std::string address = fs::relative(file, dir).replace_extension().generic_string();
    try {
      out.push_back({address, relative, ParseYaml(ReadFile(file), relative.generic_string())});
    } catch (const YamlError& e) {
      context.Refuse(relative, e.line, e.message);
    }
  }
  return out;
}

bool IsAnimator(const YamlValue& root) {
  return root.kind == YamlValue::Kind::Map && root.Find("states");
}

class AnimationStage : public Stage {
 public:
  std::string_view Name() const override { return "animation"; }
  // After the stages whose assets clips and markers name (sprites, sounds); before the templates,
  // which name animators and timelines.
  int Order() const override { return 150; }

  void Run(Context& context) override {
    std::set<std::string> assets = context.Addresses();
    auto animation = ReadFolder(context, "animation");
    auto timelines = ReadFolder(context, "timelines");
    std::set<std::string> clips;
    for (auto& s : animation)
      if (!IsAnimator(s.root)) clips.insert(s.address);
    Checking checking(context, assets, clips);
    std::set<fs::path> written;
    auto write = [&](const fs::path& file, const YamlValue& root, const char* format) {
      context.Write(file, PackYaml(root, format, kVersion));
      written.insert(context.out / file);
    };
    for (auto& s : animation) {
      std::size_t faults = context.Faults().size();
      if (IsAnimator(s.root))
        eng::ReadController(YamlNode(s.root), s.address, checking);
      else
        eng::ReadClip(YamlNode(s.root), s.address, checking);
      if (context.Faults().size() == faults)
        write(fs::path("aa/animation") / (s.address + ".flex"), s.root, "zintra-animation");
    }
    for (auto& s : timelines) {
      std::size_t faults = context.Faults().size();
      eng::ReadTimeline(YamlNode(s.root), s.address, checking);
      if (context.Faults().size() == faults)
        write(fs::path("aa/timelines") / (s.address + ".flex"), s.root, "zintra-timeline");
    }
    // What was deleted or renamed, or is refused now, would otherwise still pass for an address.
    for (const char* kind : {"animation", "timelines"}) {
      std::error_code ec;
      std::vector<fs::path> stale;
      fs::path out = context.out / "aa" / kind;
      if (fs::is_directory(out, ec))
        for (auto& entry : fs::recursive_directory_iterator(out, ec))
          if (entry.is_regular_file() && !written.contains(entry.path())) stale.push_back(entry.path());
      for (auto& file : stale) fs::remove(file, ec);
    }
  }
};

const RegisterStage<AnimationStage> registered;

}  // namespace
}  // namespace bake
