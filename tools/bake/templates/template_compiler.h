// Turns the authored templates of one folder into their packaged form: includes expanded and their
// overrides applied, theme values put in, every object and field read against the type descriptions,
// and references rewritten as paths from the template's root. Faults go to the sink with file and line.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "bake/templates/yaml_node.h"

namespace bake {

class TemplateCompiler {
 public:
  using FaultSink = std::function<void(const std::string& file, int line, const std::string& message)>;
  // False when the name of that kind ("asset address", "text key") is unknown.
  using NameCheck = std::function<bool(std::string_view kind, const std::string& name)>;

  // `folder` holds the templates (and theme.yaml, which is not one).
  TemplateCompiler(std::filesystem::path folder, FaultSink faults, NameCheck names = {});

  std::vector<std::string> Addresses() const;  // sorted
  // The packaged bytes; empty when the template was refused.
  std::string Compile(const std::string& address);

 private:
  const YamlValue* Expand(const std::string& address, const YamlValue* includedAt);
  void ExpandObject(YamlValue& node, const std::string* parentPath);
  void Include(YamlValue& node, const std::string* parentPath);
  void Override(YamlValue& copy, const std::string& key, const YamlValue& value, const std::string& address);
  void LoadThemes();
  const std::map<std::string, YamlValue>* Theme(const std::string& name, const YamlValue& at);
  void Substitute(YamlValue& value, const std::map<std::string, YamlValue>& theme,
                  const std::string& themeName);
  void Fault(const YamlValue& at, const std::string& message);

  std::filesystem::path _folder;
  FaultSink _faults;
  NameCheck _names;
  std::map<std::string, std::optional<YamlValue>> _expanded;  // nullopt: being expanded or refused
  std::vector<std::string> _stack;                            // includes being expanded, for cycles
  std::optional<YamlValue> _themeFile;
  std::map<std::string, std::map<std::string, YamlValue>> _themes;
  std::set<std::tuple<std::string, int, std::string>> _reported;
  int _faultCount = 0;
};

}  // namespace bake
