/*
 * Answers the Node interface straight from FlexBuffers values. Root reads the bytes unchecked, so
 * Verify has to pass first. At and Get wrap a child value in a new node that points back at its
 * parent, and Where follows those pointers to spell out a place for messages. The bytes, the
 * source string and the parents must therefore outlive the nodes made from them.
 */
#include "engine/templates/flex_node.h"

#include <cstring>

#include <fmt/format.h>

namespace eng {
namespace {
constexpr std::size_t kKeyed = static_cast<std::size_t>(-1);  // a map's value, not a list's item
}

bool FlexNode::Verify(std::string_view bytes) {
  return flexbuffers::VerifyBuffer(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

flexbuffers::Reference FlexNode::Root(std::string_view bytes) {
  return flexbuffers::GetRoot(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

Node::Kind FlexNode::GetKind() const {
  if (_ref.IsNull()) return Kind::Null;
  if (_ref.IsBool()) return Kind::Bool;
  if (_ref.IsIntOrUint()) return Kind::Int;
  if (_ref.IsFloat()) return Kind::Float;
  if (_ref.IsString()) return Kind::String;
  // IsAnyVector is true of a map as well, so the map test has to come first. A type not tested
  // here, such as a blob, reads as Null.
  if (_ref.IsMap()) return Kind::Map;
  if (_ref.IsAnyVector()) return Kind::List;
  return Kind::Null;
}

std::string FlexNode::AsString() const {
  if (_ref.IsString()) return _ref.AsString().str();
  return _ref.ToString();
}

std::size_t FlexNode::Size() const {
  if (_ref.IsMap()) return _ref.AsMap().size();
  if (_ref.IsUntypedVector()) return _ref.AsVector().size();
  if (_ref.IsAnyVector()) return _ref.AsTypedVector().size();
  return 0;
}

// For a map the index runs over the sorted keys, so At(i) is the value of Keys()[i]. TreeReader
// relies on this pairing. An index past the end gives null.
std::unique_ptr<Node> FlexNode::At(std::size_t index) const {
  if (_ref.IsMap()) {
    auto map = _ref.AsMap();
    if (index >= map.size()) return nullptr;
    return std::unique_ptr<Node>(new FlexNode(map.Values()[index], this, map.Keys()[index].AsKey(), kKeyed));
  }
  if (!_ref.IsAnyVector() || index >= Size()) return nullptr;
  auto item = _ref.IsUntypedVector() ? _ref.AsVector()[index] : _ref.AsTypedVector()[index];
  return std::unique_ptr<Node>(new FlexNode(item, this, {}, index));
}

std::unique_ptr<Node> FlexNode::Get(std::string_view key) const {
  if (!_ref.IsMap()) return nullptr;
  auto map = _ref.AsMap();
  auto keys = map.Keys();
  // Keys are stored sorted by their bytes; a null value and an absent key differ, so search here.
  std::size_t lo = 0, hi = keys.size();
  while (lo < hi) {
    std::size_t mid = (lo + hi) / 2;
    const char* k = keys[mid].AsKey();
    int c = std::strncmp(k, key.data(), key.size());
    // The comparison covers key.size() bytes, so 0 may mean only a shared beginning. Looking for
    // "rect" and meeting "rectangle" gives 0, but the next character is not the end; the stored
    // key sorts later, so the search goes on to its left.
    if (c == 0 && k[key.size()] != '\0') c = 1;
    if (c == 0) return std::unique_ptr<Node>(new FlexNode(map.Values()[mid], this, k, kKeyed));
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return nullptr;
}

std::vector<std::string> FlexNode::Keys() const {
  std::vector<std::string> out;
  if (!_ref.IsMap()) return out;
  auto keys = _ref.AsMap().Keys();
  out.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) out.emplace_back(keys[i].AsKey());
  return out;
}

// Built from the root down: under a root named "root", the name of the third child object is
// "root.children[2].name".
std::string FlexNode::Path() const {
  if (!_parent) return _path;
  std::string up = _parent->Path();
  if (_index == kKeyed) return up.empty() ? std::string(_key) : up + "." + std::string(_key);
  return fmt::format("{}[{}]", up, _index);
}

std::string FlexNode::Where() const {
  std::string path = Path();
  return path.empty() ? *_source : fmt::format("{} at {}", *_source, path);
}

}  // namespace eng
