/*
 * Turns a YamlValue tree into FlexBuffers bytes depth first, with WriteFlex calling itself for
 * lists and maps and PackYaml adding the outer map; a value's file, line and base are not written.
 */
#include "bake/templates/yaml_flex.h"

namespace bake {

void WriteFlex(flexbuffers::Builder& out, const YamlValue& v) {
  using Kind = YamlValue::Kind;
  switch (v.kind) {
    case Kind::Null:
      out.Null();
      break;
    case Kind::Bool:
      out.Bool(v.boolean);
      break;
    case Kind::Int:
      out.Int(v.integer);
      break;
    case Kind::Float:
      out.Double(v.number);
      break;
    case Kind::String:
      out.String(v.text);
      break;
    case Kind::List: {
      auto start = out.StartVector();
      for (auto& item : v.items) WriteFlex(out, item);
      // Neither typed nor fixed, so one list can mix kinds.
      out.EndVector(start, false, false);
      break;
    }
    case Kind::Map: {
      auto start = out.StartMap();
      for (std::size_t i = 0; i < v.keys.size(); ++i) {
        // Each key must come directly before its value. EndMap sorts the pairs by key, so the
        // authored order is not kept.
        out.Key(v.keys[i]);
        WriteFlex(out, v.items[i]);
      }
      out.EndMap(start);
      break;
    }
  }
}

std::string PackYaml(const YamlValue& root, const std::string& format, int version) {
  flexbuffers::Builder out;
  auto start = out.StartMap();
  out.String("format", format);
  out.Int("version", version);
  out.Key("root");
  WriteFlex(out, root);
  out.EndMap(start);
  out.Finish();
  auto& bytes = out.GetBuffer();
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace bake
