// The packaged form of authored data as an eng::Node: a FlexBuffers value read in place, without
// copying. Verify() checks a whole buffer first, so that a corrupt file is an error, not a crash.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <flatbuffers/flexbuffers.h>

#include "engine/reflect/node.h"

namespace eng {

class FlexNode final : public Node {
 public:
  // `source` names the data in messages (a template's address); the node refers to it, not copies.
  // `path` names this value inside it.
  FlexNode(flexbuffers::Reference ref, const std::string* source, std::string path = {})
      : _ref(ref), _source(source), _path(std::move(path)) {}
  static bool Verify(std::string_view bytes);
  static flexbuffers::Reference Root(std::string_view bytes);

  Kind GetKind() const override;
  bool AsBool() const override { return _ref.AsBool(); }
  std::int64_t AsInt() const override { return _ref.AsInt64(); }
  double AsFloat() const override { return _ref.AsDouble(); }
  std::string AsString() const override;
  std::size_t Size() const override;
  std::unique_ptr<Node> At(std::size_t index) const override;
  std::unique_ptr<Node> Get(std::string_view key) const override;
  std::vector<std::string> Keys() const override;
  std::string Where() const override;
  std::unique_ptr<Node> Clone() const override { return std::make_unique<FlexNode>(_ref, _source, Path()); }

 private:
  // A child made by At or Get names its place through its parent, which outlives it while it is
  // read; the path is spelled out only for a message or a Clone.
  FlexNode(flexbuffers::Reference ref, const FlexNode* parent, std::string_view key, std::size_t index)
      : _ref(ref), _source(parent->_source), _parent(parent), _key(key), _index(index) {}
  std::string Path() const;

  flexbuffers::Reference _ref;
  const std::string* _source;
  std::string _path;                  // the whole path, for a root or a clone
  const FlexNode* _parent = nullptr;  // else the parent and this value's key or index in it
  std::string_view _key;
  std::size_t _index = 0;
};

}  // namespace eng
