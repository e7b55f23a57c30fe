// One text set in memory: its ascending keys and, parallel to them, its texts in one language.
// Copies share the arrays. Nothing here throws on missing data: a missing key shows as its number.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zintra::loc {

class KeyArray {
 public:
  KeyArray() = default;  // invalid: no data
  explicit KeyArray(std::vector<std::uint32_t> keys);
  static KeyArray Empty();
  // Little-endian u32 a key; 1 to 3 trailing bytes are ignored.
  static KeyArray Parse(std::string_view bytes);

  bool IsInvalid() const { return !_data; }
  int Length() const { return _data ? static_cast<int>(_data->size()) : 0; }
  // Out of range: logs and answers all bits set.
  std::uint32_t operator[](int i) const;
  // The position, or the complement of where the key would go (negative).
  int IndexOf(std::uint32_t key) const;
  bool Contains(std::uint32_t key) const { return IndexOf(key) >= 0; }
  std::span<const std::uint32_t> Keys() const;

 private:
  std::shared_ptr<const std::vector<std::uint32_t>> _data;
};

class TextArray {
 public:
  TextArray() = default;  // invalid: no data
  explicit TextArray(std::vector<std::string> lines);
  static TextArray Empty();
  // Splits on CR LF only, keeping empty records; a leading byte-order mark is skipped.
  static TextArray Parse(std::string_view text);

  bool IsValid() const { return static_cast<bool>(_data); }
  int Length() const { return _data ? static_cast<int>(_data->size()) : 0; }
  // Out of range: logs and answers "ERROR:" and the position.
  std::string operator[](int i) const;
  const std::string* TryAt(int i) const;
  // The record with the most UTF-16 units; the earliest of equals.
  std::string GetLongest() const;

 private:
  std::shared_ptr<const std::vector<std::string>> _data;
};

class TextSet {
 public:
  TextSet() = default;
  TextSet(KeyArray keys, TextArray texts) : _keys(std::move(keys)), _texts(std::move(texts)) {}
  static TextSet Empty() { return {KeyArray::Empty(), TextArray::Empty()}; }

  bool IsInvalid() const { return _keys.IsInvalid(); }
  const KeyArray& Keys() const { return _keys; }
  const TextArray& Texts() const { return _texts; }
  // The text of a key; none when the set lacks the key or its text file has no record for it.
  const std::string* TryGet(std::uint32_t key) const;
  // A missing key (or record) logs "Key not found: N" and shows as its number.
  std::string operator[](std::uint32_t key) const;
  bool Contains(std::uint32_t key) const { return _keys.Contains(key); }
  // The texts of the keys whose remainder by divisor is quotient, in key order.
  std::vector<std::string_view> FilterTexts(int divisor, std::uint32_t quotient) const;

 private:
  KeyArray _keys;
  TextArray _texts;
};

// UTF-16 length of UTF-8 text: what lengths on screen are counted in.
int Utf16Length(std::string_view utf8);

}  // namespace zintra::loc
