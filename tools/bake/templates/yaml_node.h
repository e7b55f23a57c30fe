// Authored YAML as a tree of values that remember their file and line, and the eng::Node view over it
// that the template reader walks at bake time (and tests use for fixtures). The tree is plain data so
// that includes, overrides and theme values can be resolved by editing it before it is read.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/node.h"

namespace bake {

struct YamlValue {
  using Kind = eng::Node::Kind;
  Kind kind = Kind::Null;
  std::string text;  // scalars as written
  bool boolean = false;
  std::int64_t integer = 0;
  double number = 0;
  std::vector<YamlValue> items;   // a list's items, or a map's values in authored order
  std::vector<std::string> keys;  // a map's keys, beside its values
  std::string file;
  int line = 0;
  // The path of the template root that references inside this value are relative to (set where an
  // included template is placed in its includer).
  std::string base;

  const YamlValue* Find(std::string_view key) const;
  YamlValue* Find(std::string_view key);
  void Set(std::string key, YamlValue value);  // replaces or appends
  void Erase(std::string_view key);
};

struct YamlError : std::runtime_error {
  YamlError(std::string file, int line, const std::string& message);
  std::string file;
  int line;
  std::string message;
};

// Throws YamlError when the text is not YAML or has a key twice.
YamlValue ParseYaml(std::string_view text, const std::string& file);

class YamlNode final : public eng::Node {
 public:
  explicit YamlNode(const YamlValue& value) : _value(&value) {}
  const YamlValue& Value() const { return *_value; }

  Kind GetKind() const override { return _value->kind; }
  bool AsBool() const override { return _value->boolean; }
  std::int64_t AsInt() const override;
  double AsFloat() const override;
  std::string AsString() const override { return _value->text; }
  std::size_t Size() const override;
  std::unique_ptr<eng::Node> At(std::size_t index) const override;
  std::unique_ptr<eng::Node> Get(std::string_view key) const override;
  std::vector<std::string> Keys() const override;
  std::string Where() const override;
  std::unique_ptr<eng::Node> Clone() const override { return std::make_unique<YamlNode>(*_value); }

 private:
  const YamlValue* _value;
};

}  // namespace bake
