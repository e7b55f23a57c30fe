/*
 * Reads each preference from the store on first use, keeps it in an optional cache, and writes
 * changes straight through. Later reads come from the cache until Delete, which also removes the
 * stored entry. The number list parses its text once; its editing methods call Value() first so
 * that the cache is filled before they change it, and Save() then rewrites the whole text.
 */
#include "lib/core/pref_property.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "lib/core/logger.h"

namespace zintra {
namespace {
constexpr Logger kListLog("PrefProperty_UIntList");
}

std::int32_t PrefIntBase::Raw() const {
  if (!_value) _value = _store.GetInt(_key).value_or(_default);
  return *_value;
}

void PrefIntBase::SetRaw(std::int32_t value) {
  // An unread value is an empty optional, which equals no number, so the first SetRaw writes even
  // if the store already holds that value.
  if (_value == value) return;
  _value = value;
  _store.SetInt(_key, value);
}

const std::string& PrefString::Value() const {
  if (!_value) _value = _store.GetString(_key).value_or("");
  return *_value;
}

void PrefString::Set(const std::string& value) {
  if (_value == value) return;
  _value = value;
  _store.SetString(_key, value);
}

void PrefString::Delete() {
  _value.reset();
  _store.DeleteKey(_key);
}

const std::vector<std::uint32_t>& PrefUIntList::Value() const {
  if (_value) return *_value;
  // Filled before parsing, so an absent entry is cached as an empty list.
  _value.emplace();
  std::string text = _store.GetString(_key).value_or("");
  if (text.empty()) return *_value;
  std::string_view rest = text;
  while (true) {
    auto cut = rest.find(';');
    std::string_view piece = rest.substr(0, cut);
    std::uint32_t v = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
    // The whole piece must be consumed: "7x" stops early and an empty piece is an error, so
    // "5;7x;;9" yields 5 and 9.
    if (error == std::errc() && end == piece.data() + piece.size() && !piece.empty())
      _value->push_back(v);
    else
      kListLog.Error("Failed to parse int: key={}, token={}", _key, piece);
    if (cut == rest.npos) break;
    rest.remove_prefix(cut + 1);
  }
  return *_value;
}

bool PrefUIntList::Contains(std::uint32_t v) const {
  return std::find(Value().begin(), Value().end(), v) != Value().end();
}

void PrefUIntList::Add(std::uint32_t v) {
  Value();
  _value->push_back(v);
  Save();
}

bool PrefUIntList::Remove(std::uint32_t v) {
  Value();
  auto it = std::find(_value->begin(), _value->end(), v);
  if (it == _value->end()) return false;
  _value->erase(it);
  Save();
  return true;
}

void PrefUIntList::RemoveAt(std::size_t index) {
  Value();
  if (index >= _value->size()) throw std::out_of_range("index: " + std::to_string(index));
  _value->erase(_value->begin() + std::ptrdiff_t(index));
  Save();
}

void PrefUIntList::Delete() {
  if (_value) _value->clear();
  _store.DeleteKey(_key);
}

void PrefUIntList::Save() {
  if (_value->empty()) {
    _store.DeleteKey(_key);
    return;
  }
  std::string text;
  for (std::uint32_t v : *_value) {
    if (!text.empty()) text += ';';
    text += std::to_string(v);
  }
  _store.SetString(_key, text);
}

}  // namespace zintra
