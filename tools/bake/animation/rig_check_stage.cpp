// Checks the animation that templates carry against the objects it will move: every curve, sprite
// track and event of every state of a template's Animator must find its path, its component and its
// method below that animator; every binding of a template's Director must name a track of its
// timeline, and the clips of that track must find their paths below the bound object. Runs after
// the templates stage, on what it packaged; a fault names the clip's (or template's) file and line.
#include <algorithm>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "bake/stage.h"
#include "bake/templates/yaml_node.h"
#include "engine/animation/director.h"
#include "engine/templates/templates.h"

namespace bake {
namespace {

// The authored clips, animators and timelines, by address, as YAML (their lines name the faults).
struct Sources {
  Context& context;
  std::map<std::string, std::optional<YamlValue>> cache;

  const YamlValue* Get(const std::string& folder, const std::string& address) {
    std::string key = folder + "/" + address;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second ? &*it->second : nullptr;
    std::optional<YamlValue> value;
    fs::path file = context.content / folder / (address + ".yaml");
    std::error_code ec;
    if (fs::exists(file, ec)) {
      try {
        value = ParseYaml(ReadFile(file), (fs::path(folder) / (address + ".yaml")).generic_string());
      } catch (const YamlError&) {  // the animation stage reported it
      }
    }
    auto& slot = cache[key] = std::move(value);
    return slot ? &*slot : nullptr;
  }
};

std::string Text(const YamlValue& map, std::string_view key) {
  const YamlValue* v = map.Find(key);
  return v && v->kind == YamlValue::Kind::String ? v->text : std::string();
}

bool HasComponent(const eng::Object& object, const std::string& component) {
  const eng::TypeDesc* type = eng::TypeDesc::Find(component);
  for (auto& c : object.Components())
    if (type && c->Type().IsA(*type)) return true;
  return false;
}

bool HasMethod(const eng::Object& object, const std::string& method) {
  for (auto& c : object.Components())
    if (c->Type().FindMethod(method)) return true;
  return false;
}

// A clip's curves and sprite tracks against the object it animates, and its events against the
// components that hear them (those of `events`, the animator's own object).
void CheckClip(Context& context, const YamlValue& clip, eng::Object& root, const eng::Object* events,
               const std::string& where) {
  for (const char* list : {"curves", "sprites"}) {
    const YamlValue* entries = clip.Find(list);
    if (!entries) continue;
    for (auto& entry : entries->items) {
      std::string path = Text(entry, "path");
      std::string component = Text(entry, "component");
      eng::Object* target = path.empty() || path == "." ? &root : root.Find(path);
      if (!target)
        context.Refuse(entry.file, entry.line, fmt::format("no object \"{}\" below {}", path, where));
      else if (!HasComponent(*target, component))
        context.Refuse(entry.file, entry.line,
                       fmt::format("no {} on \"{}\" below {}", component, path.empty() ? "." : path, where));
    }
  }
  const YamlValue* list = events ? clip.Find("events") : nullptr;
  if (!list) return;
  for (auto& event : list->items) {
    std::string method = Text(event, "method");
    if (!HasMethod(*events, method))
      context.Refuse(event.file, event.line,
                     fmt::format("no component of {} has a method \"{}\"", where, method));
  }
}

std::string FieldText(eng::Component& c, const char* field) {
  const eng::FieldDesc* f = c.Type().FindField(field);
  return f ? *static_cast<std::string*>(f->address(&c)) : std::string();
}

void CheckTree(Context& context, Sources& sources, eng::Object& object, const std::string& address) {
  for (auto& component : object.Components()) {
    std::string where = fmt::format("{} in template {}", object.Path(), address);
    if (component->Type().Name() == "Animator") {
      const YamlValue* controller = sources.Get("animation", FieldText(*component, "controller"));
      const YamlValue* states = controller ? controller->Find("states") : nullptr;
      for (std::size_t i = 0; states && i < states->items.size(); ++i)
        if (const YamlValue* clip = sources.Get("animation", Text(states->items[i], "clip")))
          CheckClip(context, *clip, object, &object, where);
    }
    auto* director = dynamic_cast<eng::Director*>(component.get());
    if (!director) continue;
    const YamlValue* timeline = sources.Get("timelines", FieldText(*component, "timeline"));
    if (!timeline) continue;
    const YamlValue* tracks = timeline->Find("tracks");
    auto& bindings = *static_cast<std::vector<eng::DirectorBinding>*>(
        component->Type().FindField("bindings")->address(director));
    fs::path templateFile = fs::path("templates") / (address + ".yaml");
    for (auto& binding : bindings) {
      const YamlValue* track = nullptr;
      for (std::size_t i = 0; tracks && i < tracks->items.size(); ++i)
        if (Text(tracks->items[i], "name") == binding.track) track = &tracks->items[i];
      if (!track) {
        context.Refuse(templateFile, 0,
                       fmt::format("{}: the timeline has no track \"{}\" to bind", where, binding.track));
        continue;
      }
      eng::Object* bound = binding.target.Get();
      const YamlValue* clips = track->Find("clips");
      if (!bound || Text(*track, "kind") != "Animation" || !clips) continue;
      for (auto& c : clips->items)
        if (const YamlValue* clip = sources.Get("animation", Text(c, "clip")))
          CheckClip(context, *clip, *bound, nullptr,
                    fmt::format("{} (bound to track {})", bound->Path(), binding.track));
    }
  }
  for (auto& child : object.Children()) CheckTree(context, sources, *child, address);
}

class RigCheckStage : public Stage {
 public:
  std::string_view Name() const override { return "animation rigs"; }
  int Order() const override { return 250; }  // after the templates are packaged

  void Run(Context& context) override {
    Sources sources{context, {}};
    fs::path folder = context.out / "aa" / "templates";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(folder, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".flex") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
      std::string address = fs::relative(file, folder).replace_extension().generic_string();
      std::shared_ptr<eng::Object> tree;
      try {
        tree = eng::Templates::BuildFrom(ReadFile(file), address);
      } catch (const std::exception&) {
        continue;  // the templates stage reports what it could not package
      }
      if (tree) CheckTree(context, sources, *tree, address);
    }
  }
};

const RegisterStage<RigCheckStage> registered;

}  // namespace
}  // namespace bake
