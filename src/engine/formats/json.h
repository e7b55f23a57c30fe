// A JSON value with the parser kept out of this header: object members keep their insertion order,
// as the native side's messages and the remote configuration are written.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/formats/format_error.h"

namespace eng {

struct JsonError : FormatError {
  using FormatError::FormatError;
};

class Json {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  Json();
  Json(std::nullptr_t) : Json() {}
  Json(bool value);
  Json(int value) : Json(static_cast<std::int64_t>(value)) {}
  Json(std::int64_t value);
  Json(double value);
  Json(std::string_view value);
  Json(const char* value) : Json(std::string_view(value)) {}
  Json(const std::string& value) : Json(std::string_view(value)) {}
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Object();
  static Json Array();
  // Throws JsonError naming the position of the fault.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  // Compact, members in insertion order.
  std::string Dump() const;

  Kind Type() const;
  bool IsNull() const { return Type() == Kind::Null; }
  bool IsString() const { return Type() == Kind::String; }
  bool IsNumber() const { return Type() == Kind::Number; }
  bool IsObject() const { return Type() == Kind::Object; }
  bool IsArray() const { return Type() == Kind::Array; }

  // Each throws JsonError when the value is of another kind.
  bool AsBool() const;
  std::int64_t AsInt() const;
  double AsDouble() const;
  const std::string& AsString() const;
  // A string as it is, any other value as its JSON text (a number 12 gives "12").
  std::string Text() const;

  bool Has(std::string_view key) const;
  // The member (a copy), or JsonError when it is missing or this is not an object.
  Json Get(std::string_view key) const;
  std::optional<Json> Find(std::string_view key) const;
  std::vector<std::string> Keys() const;
  Json& Set(std::string_view key, Json value);
  Json& Push(Json value);
  std::size_t Size() const;
  Json At(std::size_t index) const;

  bool operator==(const Json& other) const;

 private:
  struct Impl;
  explicit Json(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace eng
