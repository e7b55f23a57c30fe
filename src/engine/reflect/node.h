// A read-only view of authored data (a template, a table row) as it is being loaded: YAML at bake
// time, the packaged form at run time. Where() names the file and line for error messages.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Node {
 public:
  enum class Kind { Null, Bool, Int, Float, String, List, Map };
  virtual ~Node() = default;

  virtual Kind GetKind() const = 0;
  virtual bool AsBool() const = 0;
  virtual std::int64_t AsInt() const = 0;
  virtual double AsFloat() const = 0;
  virtual std::string AsString() const = 0;

  virtual std::size_t Size() const = 0;
  // A list's item, or a map's value in the order Keys() lists the keys; null past the end.
  virtual std::unique_ptr<Node> At(std::size_t index) const = 0;
  virtual std::unique_ptr<Node> Get(std::string_view key) const = 0;  // null when absent
  virtual std::vector<std::string> Keys() const = 0;

  virtual std::string Where() const = 0;
  // A view of the same value, kept past the one it was made from (for errors found later).
  virtual std::unique_ptr<Node> Clone() const = 0;

  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsNumber() const { return GetKind() == Kind::Int || GetKind() == Kind::Float; }
};

}  // namespace eng
