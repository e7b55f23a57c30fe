// Authored YAML in its packaged form: the same tree as a FlexBuffers value, which eng::FlexNode
// reads back at run time as the eng::Node the bake read.
#pragma once
#include <string>

#include <flatbuffers/flexbuffers.h>

#include "bake/templates/yaml_node.h"

namespace bake {

void WriteFlex(flexbuffers::Builder& out, const YamlValue& value);
// A whole file: {format, version, root} with `root` the value.
std::string PackYaml(const YamlValue& root, const std::string& format, int version);

}  // namespace bake
