/*
 * Puts a value type over nlohmann's ordered_json, which stays hidden behind Impl. Each Json owns
 * its whole tree, so reading a member or element gives a separate copy, and a change reaches the
 * parent only through Set or Push. Parse failures, wrong kinds and missing members come out as
 * JsonError, while TryParse and Find report absence with an empty optional.
 */
#include "engine/formats/json.h"

#include <nlohmann/json.hpp>

namespace eng {

struct Json::Impl {
  nlohmann::ordered_json value;
};

Json::Json() : _impl(std::make_unique<Impl>()) {}
Json::Json(bool value) : _impl(std::make_unique<Impl>(Impl{value})) {}
Json::Json(std::int64_t value) : _impl(std::make_unique<Impl>(Impl{value})) {}
Json::Json(double value) : _impl(std::make_unique<Impl>(Impl{value})) {}
Json::Json(std::string_view value) : _impl(std::make_unique<Impl>(Impl{std::string(value)})) {}
Json::Json(const Json& other) : _impl(std::make_unique<Impl>(*other._impl)) {}
// Takes the Impl and leaves other with none, so a moved-from Json may only be assigned to or
// destroyed.
Json::Json(Json&& other) noexcept : _impl(std::move(other._impl)) {}
Json::Json(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Taking other by value serves both copy and move; the copy is made before _impl is replaced, so
// assigning a value to itself works.
Json& Json::operator=(Json other) noexcept {
  _impl = std::move(other._impl);
  return *this;
}
Json::~Json() = default;

Json Json::Object() {
  return Json(std::make_unique<Impl>(Impl{nlohmann::ordered_json::object()}));
}
Json Json::Array() {
  return Json(std::make_unique<Impl>(Impl{nlohmann::ordered_json::array()}));
}

Json Json::Parse(std::string_view text) {
  try {
    return Json(std::make_unique<Impl>(Impl{nlohmann::ordered_json::parse(text)}));
  } catch (const nlohmann::json::exception& e) {
    throw JsonError(e.what());
  }
}

std::optional<Json> Json::TryParse(std::string_view text) {
  // The false turns exceptions off; a syntax error then comes back as a discarded value.
  auto value = nlohmann::ordered_json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return Json(std::make_unique<Impl>(Impl{std::move(value)}));
}

std::string Json::Dump() const {
  // Invalid UTF-8 in a string is replaced rather than thrown: a message must always be writable.
  return _impl->value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Json::Kind Json::Type() const {
  const auto& v = _impl->value;
  if (v.is_boolean()) return Kind::Bool;
  if (v.is_number()) return Kind::Number;
  if (v.is_string()) return Kind::String;
  if (v.is_array()) return Kind::Array;
  if (v.is_object()) return Kind::Object;
  return Kind::Null;
}

namespace {
[[noreturn]] void WrongKind(const nlohmann::ordered_json& v, const char* wanted) {
  throw JsonError(fmt::format("expected a JSON {}, found {}", wanted, v.type_name()));
}
}  // namespace

bool Json::AsBool() const {
  if (!_impl->value.is_boolean()) WrongKind(_impl->value, "boolean");
  return _impl->value.get<bool>();
}

std::int64_t Json::AsInt() const {
  const auto& v = _impl->value;
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number_float()) {
    double d = v.get<double>();
    // A float with no fraction counts as an integer: 3.0 gives 3, while 3.5 falls through to the
    // error.
    if (d == static_cast<double>(static_cast<std::int64_t>(d))) return static_cast<std::int64_t>(d);
  }
  WrongKind(v, "integer");
}

double Json::AsDouble() const {
  if (!_impl->value.is_number()) WrongKind(_impl->value, "number");
  return _impl->value.get<double>();
}

const std::string& Json::AsString() const {
  if (!_impl->value.is_string()) WrongKind(_impl->value, "string");
  // The reference points into this value and holds only until it is changed, assigned or
  // destroyed.
  return _impl->value.get_ref<const std::string&>();
}

std::string Json::Text() const {
  // The string comes without quotes, so the string "12" and the number 12 give the same text.
  if (_impl->value.is_string()) return _impl->value.get<std::string>();
  return Dump();
}

bool Json::Has(std::string_view key) const {
  return _impl->value.is_object() && _impl->value.contains(key);
}

Json Json::Get(std::string_view key) const {
  // Find answers alike for a missing key and for a value that is no object, so both get this
  // message.
  auto found = Find(key);
  if (!found) throw JsonError(fmt::format("missing JSON member \"{}\"", key));
  return std::move(*found);
}

std::optional<Json> Json::Find(std::string_view key) const {
  if (!_impl->value.is_object()) return std::nullopt;
  auto it = _impl->value.find(key);
  if (it == _impl->value.end()) return std::nullopt;
  // A member that is present but null comes back as a Null Json, not as an empty optional.
  return Json(std::make_unique<Impl>(Impl{*it}));
}

std::vector<std::string> Json::Keys() const {
  std::vector<std::string> keys;
  if (_impl->value.is_object())
    for (auto& [key, value] : _impl->value.items()) keys.push_back(key);
  return keys;
}

Json& Json::Set(std::string_view key, Json value) {
  // A default-built Json turns into an object on its first Set, as it turns into an array on its
  // first Push.
  if (_impl->value.is_null()) _impl->value = nlohmann::ordered_json::object();
  if (!_impl->value.is_object()) WrongKind(_impl->value, "object");
  // A key already there keeps its place: setting a, b and then a again dumps a first, with its new
  // value.
  _impl->value[std::string(key)] = std::move(value._impl->value);
  return *this;
}

Json& Json::Push(Json value) {
  if (_impl->value.is_null()) _impl->value = nlohmann::ordered_json::array();
  if (!_impl->value.is_array()) WrongKind(_impl->value, "array");
  _impl->value.push_back(std::move(value._impl->value));
  return *this;
}

std::size_t Json::Size() const {
  const auto& v = _impl->value;
  // Scalars count as 0 here, where nlohmann's own size would say 1.
  return v.is_array() || v.is_object() ? v.size() : 0;
}

Json Json::At(std::size_t index) const {
  if (!_impl->value.is_array()) WrongKind(_impl->value, "array");
  // nlohmann's const operator[] does not check the index itself.
  if (index >= _impl->value.size()) throw JsonError(fmt::format("JSON index {} out of range", index));
  return Json(std::make_unique<Impl>(Impl{_impl->value[index]}));
}

bool Json::operator==(const Json& other) const {
  // Numbers compare by value across integer and float, so 1 equals 1.0.
  return _impl->value == other._impl->value;
}

}  // namespace eng
