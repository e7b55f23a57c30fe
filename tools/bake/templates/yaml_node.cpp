/*
 * Parses YAML text into a YamlValue tree and serves that tree through the eng::Node interface.
 * ParseYaml lets yaml-cpp build its own nodes, and Convert copies them recursively, typing plain
 * scalars and giving every value a file and line. Both parser errors and faults found in Convert
 * leave as YamlError. A YamlNode holds only a pointer into the tree, so the tree must outlive it
 * and stay unedited while nodes are in use.
 */
#include "bake/templates/yaml_node.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace bake {
namespace {

bool IsNullWord(const std::string& s) {
  return s.empty() || s == "~" || s == "null" || s == "Null" || s == "NULL";
}

// A plain scalar is typed by how it looks; a quoted one is always text.
void TypeScalar(YamlValue& v, bool plain) {
  using Kind = YamlValue::Kind;
  const std::string& s = v.text;
  v.kind = Kind::String;
  if (!plain) return;
  if (IsNullWord(s)) {
    v.kind = Kind::Null;
  } else if (s == "true" || s == "True" || s == "TRUE" || s == "false" || s == "False" || s == "FALSE") {
    v.kind = Kind::Bool;
    v.boolean = s[0] == 't' || s[0] == 'T';
  } else {
    // from_chars takes no leading plus, so it is skipped: "+5" reads as 5.
    const char* begin = s.data() + (s[0] == '+' ? 1 : 0);
    const char* end = s.data() + s.size();
    std::int64_t i = 0;
    auto [ip, iec] = std::from_chars(begin, end, i);
    // The whole text must be used up: "12" is an Int, while "12px" stays a String. "1.5", or an
    // integer too big for 64 bits, goes on to the double parse.
    if (iec == std::errc{} && ip == end) {
      v.kind = Kind::Int;
      v.integer = i;
      // Set for an Int as well, so that AsFloat needs no case of its own.
      v.number = static_cast<double>(i);
      return;
    }
    double d = 0;
    auto [dp, dec] = std::from_chars(begin, end, d);
    if (dec == std::errc{} && dp == end) {
      v.kind = Kind::Float;
      v.number = d;
    }
  }
}

YamlValue Convert(const YAML::Node& node, const std::string& file, int parentLine) {
  YamlValue v;
  v.file = file;
  // yaml-cpp counts lines from 0 and gives -1 for a node without a position, which then takes its
  // parent's line.
  v.line = node.Mark().line >= 0 ? node.Mark().line + 1 : parentLine;
  switch (node.Type()) {
    case YAML::NodeType::Undefined:
    case YAML::NodeType::Null:
      break;
    case YAML::NodeType::Scalar:
      v.text = node.Scalar();
      // yaml-cpp tags an untagged plain scalar "?" and a quoted one "!", so "5" in quotes stays
      // text.
      TypeScalar(v, node.Tag() == "?");
      break;
    case YAML::NodeType::Sequence:
      v.kind = YamlValue::Kind::List;
      for (const auto& item : node) v.items.push_back(Convert(item, file, v.line));
      break;
    case YAML::NodeType::Map:
      v.kind = YamlValue::Kind::Map;
      for (const auto& kv : node) {
        int keyLine = kv.first.Mark().line + 1;
        if (!kv.first.IsScalar()) throw YamlError(file, keyLine, "a map key must be plain text");
        std::string key = kv.first.Scalar();
        if (v.Find(key)) throw YamlError(file, keyLine, fmt::format("the key \"{}\" appears twice", key));
        YamlValue child = Convert(kv.second, file, keyLine);
        if (child.kind == YamlValue::Kind::Null) child.line = keyLine;
        v.keys.push_back(std::move(key));
        v.items.push_back(std::move(child));
      }
      break;
  }
  return v;
}

}  // namespace

// The base is initialised before the members, so the text is formatted before `file` is moved
// from.
YamlError::YamlError(std::string file, int line, const std::string& message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)),
      file(std::move(file)),
      line(line),
      message(message) {}

const YamlValue* YamlValue::Find(std::string_view key) const {
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return &items[i];
  return nullptr;
}

YamlValue* YamlValue::Find(std::string_view key) {
  return const_cast<YamlValue*>(std::as_const(*this).Find(key));
}

// An existing key keeps its place in the order; a new one goes last.
void YamlValue::Set(std::string key, YamlValue value) {
  if (auto* existing = Find(key)) {
    *existing = std::move(value);
  } else {
    keys.push_back(std::move(key));
    items.push_back(std::move(value));
  }
}

void YamlValue::Erase(std::string_view key) {
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) {
      // Keys and items are matched by index, so both lose the same position.
      keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i));
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

YamlValue ParseYaml(std::string_view text, const std::string& file) {
  try {
    YAML::Node root = YAML::Load(std::string(text));
    return Convert(root, file, 1);
  } catch (const YAML::Exception& e) {
    throw YamlError(file, e.mark.line + 1, e.msg);
  }
}

// A Float is cut toward zero, so 2.9 gives 2.
std::int64_t YamlNode::AsInt() const {
  return _value->kind == Kind::Float ? static_cast<std::int64_t>(_value->number) : _value->integer;
}

double YamlNode::AsFloat() const {
  return _value->number;
}

std::size_t YamlNode::Size() const {
  return _value->items.size();
}

// Also indexes a map's values, in authored order; other kinds and an index past the end give null.
std::unique_ptr<eng::Node> YamlNode::At(std::size_t index) const {
  if ((_value->kind != Kind::List && _value->kind != Kind::Map) || index >= _value->items.size())
    return nullptr;
  return std::make_unique<YamlNode>(_value->items[index]);
}

std::unique_ptr<eng::Node> YamlNode::Get(std::string_view key) const {
  const YamlValue* v = _value->Find(key);
  return v ? std::make_unique<YamlNode>(*v) : nullptr;
}

std::vector<std::string> YamlNode::Keys() const {
  return _value->keys;
}

std::string YamlNode::Where() const {
  return fmt::format("{}:{}", _value->file, _value->line);
}

}  // namespace bake
