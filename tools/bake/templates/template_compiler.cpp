/*
 * Turns a YAML template into the packed bytes the game reads. Compile first gets the tree with its
 * includes expanded, then puts theme values in for $ strings, reads the result through
 * CheckingReader to find faults, rewrites object references to full paths and packs it. Expanded
 * trees and resolved themes are cached in the compiler and shared between calls, so Compile works
 * on a copy. Faults go through Fault, which counts them, and a Compile call that raised one
 * returns an empty string.
 */
#include "bake/templates/template_compiler.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/stage.h"
#include "bake/templates/yaml_flex.h"
#include "engine/reflect/type.h"
#include "engine/templates/tree_reader.h"

namespace bake {
namespace {

constexpr const char* kThemeFile = "theme.yaml";
constexpr const char* kDefaultTheme = "default";

YamlValue Made(YamlValue::Kind kind, std::string text, const std::string& file, int line) {
  YamlValue v;
  v.kind = kind;
  v.text = std::move(text);
  v.file = file;
  v.line = line;
  return v;
}

// An empty side adds no slash, so the root, whose path is empty, and objects without a name add no
// segment.
std::string Join(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + "/" + b;
}

// Values that came from an included template keep references relative to that template's root.
void Rebase(YamlValue& value, const std::string& prefix) {
  // Runs once for each level of inclusion and so builds the path from the inside out: a base of
  // "panel/button" becomes "popup/panel/button" when its template is included as "popup".
  value.base = Join(prefix, value.base);
  for (auto& item : value.items) Rebase(item, prefix);
}

std::string NameOf(const YamlValue& object) {
  const YamlValue* name = object.Find("name");
  return name && name->kind == YamlValue::Kind::String ? name->text : std::string();
}

// Merges the fields of `from` into the map at `key` of `into` (rect: and transform: field by field).
void MergeMap(YamlValue& into, const std::string& key, const YamlValue& from) {
  YamlValue* target = into.Find(key);
  // Unless both sides are maps there is nothing to merge, and the new value replaces the old one
  // whole. Otherwise {x: 1, y: 2} merged with {y: 5} gives {x: 1, y: 5}.
  if (!target || target->kind != YamlValue::Kind::Map || from.kind != YamlValue::Kind::Map) {
    into.Set(key, from);
    return;
  }
  for (std::size_t i = 0; i < from.keys.size(); ++i) target->Set(from.keys[i], from.items[i]);
}

YamlValue* FindChild(YamlValue& object, std::string_view name) {
  YamlValue* children = object.Find("children");
  if (!children || children->kind != YamlValue::Kind::List) return nullptr;
  // Among children with the same name the first one is found; the others can't be reached by path.
  for (auto& child : children->items)
    if (NameOf(child) == name) return &child;
  return nullptr;
}

YamlValue* FindObject(YamlValue& root, std::string_view path) {
  YamlValue* at = &root;
  // An empty path or "." is the root itself. "panel/title" looks for panel among the root's
  // children, then for title among those of panel; a missing step makes at null and ends the loop.
  while (at && !path.empty() && path != ".") {
    auto slash = path.find('/');
    at = FindChild(*at, path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

YamlValue* FindComponent(YamlValue& object, const std::string& typeName) {
  YamlValue* components = object.Find("components");
  if (!components || components->kind != YamlValue::Kind::List) return nullptr;
  const eng::TypeDesc* wanted = eng::TypeDesc::Find(typeName);
  for (auto& c : components->items) {
    const YamlValue* type = c.Find("type");
    if (!type) continue;
    if (type->text == typeName) return &c;
    const eng::TypeDesc* has = eng::TypeDesc::Find(type->text);
    // A base type's name also finds a derived component. The list is searched in order, so a
    // derived component placed earlier wins over an exact match further down.
    if (wanted && has && has->IsA(*wanted)) return &c;
  }
  return nullptr;
}

// Reads the expanded YAML as the game will read its packaged form, reporting instead of throwing.
class CheckingReader final : public eng::TreeReader {
 public:
  CheckingReader(std::function<void(const YamlValue&, const std::string&)> fault,
                 const TemplateCompiler::NameCheck& names)
      : _fault(std::move(fault)), _names(names) {}

  void Fail(const eng::Node& at, const std::string& message) override {
    // Returns instead of throwing, so reading goes on and one pass can report several faults.
    ++faults;
    _fault(static_cast<const YamlNode&>(at).Value(), message);
  }
  void CheckName(const eng::Node& at, std::string_view kind, const std::string& name) override {
    // Without a NameCheck no name is checked, and an empty name counts as not set.
    if (_names && !name.empty() && !_names(kind, name))
      Fail(at, fmt::format("unknown {} \"{}\"", kind, name));
  }
  bool RunsFollowUps() const override { return false; }
  std::string RefPath(const eng::Node& at) override {
    auto& value = static_cast<const YamlNode&>(at).Value();
    std::string_view path = value.text;
    // Splits off an optional component type, which is put back after the path is joined. With base
    // "popup", "title:Label" becomes "popup/title:Label" and ".:Label" becomes "popup:Label"; "."
    // with an empty base stays ".".
    auto colon = path.rfind(':');
    std::string objectPath(path.substr(0, colon));
    if (objectPath == ".") objectPath.clear();
    std::string full = Join(value.base, objectPath);
    if (full.empty()) full = ".";
    if (colon != std::string_view::npos) full += std::string(path.substr(colon));
    // Only noted here and applied by Compile after the read. Changing the text at once would add
    // the base a second time if the same reference were read again. The pointers lead into the
    // tree being read, which must stay unchanged until they are used.
    rewrites.emplace_back(const_cast<YamlValue*>(&value), full);
    return full;
  }

  int faults = 0;
  std::vector<std::pair<YamlValue*, std::string>> rewrites;

 private:
  std::function<void(const YamlValue&, const std::string&)> _fault;
  const TemplateCompiler::NameCheck& _names;
};

}  // namespace

TemplateCompiler::TemplateCompiler(std::filesystem::path folder, FaultSink faults, NameCheck names)
    : _folder(std::move(folder)), _faults(std::move(faults)), _names(std::move(names)) {}

std::vector<std::string> TemplateCompiler::Addresses() const {
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(_folder, ec)) return out;
  for (auto& entry : fs::recursive_directory_iterator(_folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
    auto rel = fs::relative(entry.path(), _folder);
    // Compares the whole relative path, so only the theme file at the top of the folder is left
    // out; one with the same name in a subfolder counts as a template.
    if (rel == kThemeFile) continue;
    // generic_string gives forward slashes on every platform, so popups/win.yaml has the address
    // "popups/win" everywhere.
    out.push_back(rel.replace_extension().generic_string());
  }
  // Directory iteration has no fixed order; sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

void TemplateCompiler::Fault(const YamlValue& at, const std::string& message) {
  // Counted before the duplicate test, because Compile compares counts: a template that runs into
  // an already reported fault must still fail.
  ++_faultCount;
  // An included template's faults would otherwise repeat once for every template that includes it.
  if (_reported.emplace(at.file, at.line, message).second) _faults(at.file, at.line, message);
}

const YamlValue* TemplateCompiler::Expand(const std::string& address, const YamlValue* includedAt) {
  // A template enters _expanded only when it is complete, so one still being expanded is
  // recognised by _stack. Compile passes a null includedAt, but the stack is empty then, so the
  // dereference below is reached only from an include.
  if (std::find(_stack.begin(), _stack.end(), address) != _stack.end()) {
    std::string cycle;
    for (auto it = std::find(_stack.begin(), _stack.end(), address); it != _stack.end(); ++it)
      cycle += *it + " -> ";
    Fault(*includedAt, "include cycle: " + cycle + address);
    return nullptr;
  }
  if (auto it = _expanded.find(address); it != _expanded.end()) return it->second ? &*it->second : nullptr;

  fs::path file = _folder / (address + ".yaml");
  std::error_code ec;
  // Two dots anywhere in the address make it count as missing, even inside a file name.
  if (address.find("..") != std::string::npos || !fs::is_regular_file(file, ec)) {
    if (includedAt) Fault(*includedAt, fmt::format("there is no template \"{}\"", address));
    _expanded[address] = std::nullopt;
    return nullptr;
  }
  YamlValue root;
  try {
    root = ParseYaml(ReadFile(file), file.string());
  } catch (const YamlError& e) {
    // The parser's error has no value to point at, so an empty one carries its file and line.
    Fault(Made(YamlValue::Kind::Null, {}, e.file, e.line), e.message);
    _expanded[address] = std::nullopt;
    return nullptr;
  }
  // A root without a name takes the last part of its address: common/round_button gives
  // "round_button". A root with include: is left alone, since a name added here would act as a
  // rename of the included tree.
  if (root.kind == YamlValue::Kind::Map && !root.Find("name") && !root.Find("include")) {
    YamlValue name =
        Made(YamlValue::Kind::String, fs::path(address).filename().string(), root.file, root.line);
    // keys and items are parallel lists, so both get their entry at the same position.
    root.keys.insert(root.keys.begin(), "name");
    root.items.insert(root.items.begin(), std::move(name));
  }
  _stack.push_back(address);
  // The null parent marks the root, whose own name is not part of the paths below it.
  ExpandObject(root, nullptr);
  _stack.pop_back();
  return &*(_expanded[address] = std::move(root));
}

void TemplateCompiler::ExpandObject(YamlValue& node, const std::string* parentPath) {
  if (node.kind != YamlValue::Kind::Map) return;
  // There is no need to go into the children afterwards: the included tree comes from Expand with
  // its own includes already replaced.
  if (node.Find("include")) return Include(node, parentPath);
  std::string path = parentPath ? Join(*parentPath, NameOf(node)) : std::string();
  if (YamlValue* children = node.Find("children"); children && children->kind == YamlValue::Kind::List)
    for (auto& child : children->items) ExpandObject(child, &path);
}

// Replaces the node with a copy of the included tree, then applies what the node says beside include:.
void TemplateCompiler::Include(YamlValue& node, const std::string* parentPath) {
  // Moved out because node is rebuilt from scratch on each way out of this method, while include
  // and the keys beside it are still read from written.
  YamlValue written = std::move(node);
  const YamlValue& include = *written.Find("include");
  if (include.kind != YamlValue::Kind::String || include.text.empty()) {
    Fault(include, "include: names a template by its address, such as common/round_button");
    // A named empty object takes the place of the bad include, so the rest of the tree can still
    // be expanded and checked.
    node = Made(YamlValue::Kind::Map, {}, written.file, written.line);
    node.Set("name", Made(YamlValue::Kind::String, "?", written.file, written.line));
    return;
  }
  const std::string address = include.text;
  const YamlValue* included = Expand(address, &include);
  if (!included) {
    node = Made(YamlValue::Kind::Map, {}, written.file, written.line);
    node.Set("name", Made(YamlValue::Kind::String, fs::path(address).filename().string(), written.file,
                          written.line));
    return;
  }
  YamlValue copy = *included;
  // Theme values are put in only by Compile, over the whole tree, so an included template takes
  // the theme of the template being compiled and its own choice is dropped.
  copy.Erase("theme");
  const YamlValue* rename = written.Find("name");
  std::string name = rename && rename->kind == YamlValue::Kind::String ? rename->text : NameOf(copy);
  // Uses the new name if there is one, since paths in the finished tree go through it. This must
  // come before the loop below: values written beside include: are relative to the including
  // template and must not get this prefix.
  Rebase(copy, parentPath ? Join(*parentPath, name) : std::string());

  // Keys apply in the order written, so where rect: and an override of "." set the same field, the
  // later one wins.
  for (std::size_t i = 0; i < written.keys.size(); ++i) {
    const std::string& key = written.keys[i];
    const YamlValue& value = written.items[i];
    if (key == "include") continue;
    if (key == "name" || key == "active" || key == "layer") {
      copy.Set(key, value);
    } else if (key == "rect" || key == "transform") {
      MergeMap(copy, key, value);
    } else if (key == "overrides") {
      if (value.kind != YamlValue::Kind::Map) {
        Fault(value, "overrides: is a map from paths inside the included template to what they change");
        continue;
      }
      for (std::size_t k = 0; k < value.keys.size(); ++k)
        Override(copy, value.keys[k], value.items[k], address);
    } else {
      Fault(value,
            fmt::format("unknown key \"{}\" beside include: (known: name, active, layer, rect, transform, "
                        "overrides)",
                        key));
    }
  }
  node = std::move(copy);
}

void TemplateCompiler::Override(YamlValue& copy, const std::string& key, const YamlValue& value,
                                const std::string& address) {
  if (value.kind != YamlValue::Kind::Map)
    return Fault(value, fmt::format("the override of \"{}\" is a map", key));
  auto colon = key.rfind(':');
  // With the key "panel/title:Label" the object path is "panel/title" and the type is Label.
  // Without a colon substr takes the whole key and the override applies to the object itself.
  std::string objectPath = key.substr(0, colon);
  YamlValue* object = FindObject(copy, objectPath);
  if (!object)
    return Fault(value, fmt::format("the override \"{}\": {} has no object {}", key, address, objectPath));
  if (colon != std::string::npos) {
    std::string typeName = key.substr(colon + 1);
    YamlValue* component = FindComponent(*object, typeName);
    if (!component)
      return Fault(value, fmt::format("the override \"{}\": {} in {} has no {}", key,
                                      objectPath.empty() || objectPath == "." ? "the root" : objectPath,
                                      address, typeName));
    for (std::size_t i = 0; i < value.keys.size(); ++i) {
      if (value.keys[i] == "type") {
        Fault(value.items[i], "an override changes a component's fields, not its type");
        continue;
      }
      component->Set(value.keys[i], value.items[i]);
    }
    return;
  }
  for (std::size_t i = 0; i < value.keys.size(); ++i) {
    const std::string& field = value.keys[i];
    if (field == "name" || field == "active" || field == "layer") {
      object->Set(field, value.items[i]);
    } else if (field == "rect" || field == "transform") {
      MergeMap(*object, field, value.items[i]);
    } else {
      Fault(value.items[i],
            fmt::format("an override of an object sets name, active, layer, rect or transform, not \"{}\"",
                        field));
    }
  }
}

void TemplateCompiler::LoadThemes() {
  if (_themeFile) return;
  // Set before the file is looked for, so a missing or broken file is not tried again and callers
  // can use _themeFile after this call in every case.
  _themeFile = YamlValue{};
  fs::path file = _folder / kThemeFile;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return;
  try {
    *_themeFile = ParseYaml(ReadFile(file), file.string());
  } catch (const YamlError& e) {
    Fault(Made(YamlValue::Kind::Null, {}, e.file, e.line), e.message);
    return;
  }
  if (_themeFile->kind != YamlValue::Kind::Map) {
    Fault(*_themeFile, "theme.yaml is a map from theme names to their values");
    *_themeFile = YamlValue{};
  }
}

const std::map<std::string, YamlValue>* TemplateCompiler::Theme(const std::string& name,
                                                                const YamlValue& at) {
  if (auto it = _themes.find(name); it != _themes.end()) return &it->second;
  LoadThemes();
  // Walks the inheritance from this theme up; the most derived value wins.
  std::vector<const YamlValue*> chain;
  for (std::string n = name; !n.empty();) {
    const YamlValue* theme = _themeFile->Find(n);
    if (!theme || theme->kind != YamlValue::Kind::Map) {
      // The first theme is blamed on the value that asked for it, a later one on the inherits:
      // line that named it. That line exists, since n was taken from it.
      Fault(chain.empty() ? at : *chain.back()->Find("inherits"), fmt::format("there is no theme \"{}\"", n));
      return nullptr;
    }
    // Comparing addresses is enough, because the themes stay in place inside _themeFile during the
    // walk.
    if (std::find(chain.begin(), chain.end(), theme) != chain.end()) {
      Fault(*theme, fmt::format("the theme \"{}\" inherits itself", n));
      return nullptr;
    }
    chain.push_back(theme);
    const YamlValue* parent = theme->Find("inherits");
    n = parent ? parent->text : std::string();
  }
  std::map<std::string, YamlValue> values;
  // Goes from the base theme to the most derived one, each overwriting the keys before it. If
  // default has ink and paper and night inherits it with its own ink, night ends up with its own
  // ink and default's paper. Values are replaced whole, not merged.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (std::size_t i = 0; i < (*it)->keys.size(); ++i)
      if ((*it)->keys[i] != "inherits") values[(*it)->keys[i]] = (*it)->items[i];
  return &(_themes[name] = std::move(values));
}

void TemplateCompiler::Substitute(YamlValue& value, const std::map<std::string, YamlValue>& theme,
                                  const std::string& themeName) {
  if (value.kind == YamlValue::Kind::String && !value.text.empty() && value.text[0] == '$') {
    // A doubled sign escapes a literal one: "$$5" becomes "$5" and is not looked up.
    if (value.text.starts_with("$$")) {
      value.text.erase(0, 1);
      return;
    }
    auto it = theme.find(value.text.substr(1));
    if (it == theme.end())
      return Fault(value, fmt::format("unknown theme value {} (theme {})", value.text, themeName));
    // The copy takes the position and base of the place that used it, so faults point into the
    // template and references resolve there. It is not searched again, so a $ string inside a
    // theme value stays as it is.
    YamlValue replaced = it->second;
    replaced.file = value.file;
    replaced.line = value.line;
    replaced.base = value.base;
    value = std::move(replaced);
    return;
  }
  for (auto& item : value.items) Substitute(item, theme, themeName);
}

std::string TemplateCompiler::Compile(const std::string& address) {
  const int faultsBefore = _faultCount;
  const YamlValue* expanded = Expand(address, nullptr);
  // A missing file gives an empty string without a fault here, because there is no include to
  // blame.
  if (!expanded) return {};
  // The cached tree must keep its $ strings and relative references, since other templates may
  // include it under another theme.
  YamlValue root = *expanded;
  std::string themeName = kDefaultTheme;
  const std::map<std::string, YamlValue>* values = nullptr;
  bool known = true;
  if (const YamlValue* theme = root.Find("theme")) {
    themeName = theme->text;
    known = (values = Theme(themeName, *theme)) != nullptr;
    root.Erase("theme");
  } else if (LoadThemes(); _themeFile->Find(kDefaultTheme)) {
    values = Theme(themeName, root);
  }
  // Without the named theme every $ value would be refused again; its own fault says enough.
  if (known) Substitute(root, values ? *values : std::map<std::string, YamlValue>{}, themeName);

  CheckingReader reader([this](const YamlValue& at, const std::string& message) { Fault(at, message); },
                        _names);
  // Comes after the substitution, so that the values checked are the ones that will be packed.
  reader.Read(YamlNode(root));
  if (_faultCount != faultsBefore) return {};
  // The read is over, so the noted references can now take their full paths; this has to happen
  // before packing.
  for (auto& [value, path] : reader.rewrites) value->text = path;

  return PackYaml(root, "zintra-template", 1);
}

}  // namespace bake
