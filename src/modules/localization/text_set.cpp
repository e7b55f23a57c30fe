/*
 * Holds keys and texts in two parallel arrays and finds a text by the position of its key. Parsing
 * fills each array from its own raw data, and a lookup runs a binary search over the keys, then
 * reads the text at that position. The keys must therefore ascend and the texts must stand in the
 * same order; nothing here sorts or checks them. The arrays are constant once built, so copies can
 * share them.
 */
#include "modules/localization/text_set.h"

#include <algorithm>

#include "engine/core/log.h"

namespace zintra::loc {

KeyArray::KeyArray(std::vector<std::uint32_t> keys)
    : _data(std::make_shared<const std::vector<std::uint32_t>>(std::move(keys))) {}

// An empty array is valid: it has data of length zero, whereas a default-constructed one has none
// and counts as invalid. All callers share this one.
KeyArray KeyArray::Empty() {
  static const KeyArray empty{std::vector<std::uint32_t>{}};
  return empty;
}

KeyArray KeyArray::Parse(std::string_view bytes) {
  std::vector<std::uint32_t> keys(bytes.size() / 4);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    auto b = [&](std::size_t k) {
      // The step through unsigned char keeps a byte of 0x80 or more from being sign-extended over
      // the higher bytes. The bytes 01 02 00 00 give 513.
      return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[4 * i + k]));
    };
    keys[i] = b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
  }
  return KeyArray(std::move(keys));
}

std::uint32_t KeyArray::operator[](int i) const {
  if (i < 0 || i >= Length()) {
    eng::LogError("KeyArray: Index out of range: {}", i);
    return 0xFFFFFFFFu;
  }
  return (*_data)[static_cast<std::size_t>(i)];
}

// In 10, 20, 30 the key 20 gives 1, 25 gives ~2 = -3 and 5 gives ~0 = -1. The complement keeps a
// miss at position 0 negative. An invalid array answers -1 as well.
int KeyArray::IndexOf(std::uint32_t key) const {
  if (!_data) return ~0;
  auto it = std::lower_bound(_data->begin(), _data->end(), key);
  int at = static_cast<int>(it - _data->begin());
  return it != _data->end() && *it == key ? at : ~at;
}

std::span<const std::uint32_t> KeyArray::Keys() const {
  if (!_data) return {};
  return {_data->data(), _data->size()};
}

TextArray::TextArray(std::vector<std::string> lines)
    : _data(std::make_shared<const std::vector<std::string>>(std::move(lines))) {}

TextArray TextArray::Empty() {
  static const TextArray empty{std::vector<std::string>{}};
  return empty;
}

// "a\r\nb\r\n" gives three records, the last one empty, and an empty text gives one empty record.
// A lone line feed stays inside its record, so a text can hold line breaks of its own.
TextArray TextArray::Parse(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    auto at = text.find("\r\n", start);
    if (at == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, at - start));
    start = at + 2;
  }
  return TextArray(std::move(lines));
}

// The pointer leads into the shared data and is good only while some copy of this array is alive.
const std::string* TextArray::TryAt(int i) const {
  if (i < 0 || i >= Length()) return nullptr;
  return &(*_data)[static_cast<std::size_t>(i)];
}

std::string TextArray::operator[](int i) const {
  if (auto* line = TryAt(i)) return *line;
  eng::LogError("TextArray: Index out of range: {}", i);
  return "ERROR:" + std::to_string(i);
}

std::string TextArray::GetLongest() const {
  const std::string* best = nullptr;
  // Starting below zero lets an empty record win when there is nothing longer; the strict
  // comparison keeps the earliest of equals.
  int bestLength = -1;
  for (int i = 0; i < Length(); ++i) {
    int n = Utf16Length((*_data)[static_cast<std::size_t>(i)]);
    if (n > bestLength) best = &(*_data)[static_cast<std::size_t>(i)], bestLength = n;
  }
  return best ? *best : std::string();
}

const std::string* TextSet::TryGet(std::uint32_t key) const {
  int at = _keys.IndexOf(key);
  return at < 0 ? nullptr : _texts.TryAt(at);
}

std::string TextSet::operator[](std::uint32_t key) const {
  if (auto* text = TryGet(key)) return *text;
  // A key the set lacks, or one whose text file ran short: its number shows, never a neighbour's text.
  eng::LogError("TextSet: Key not found: {}", key);
  return std::to_string(key);
}

// With divisor 100 and quotient 7, the keys 107 and 207 match. The divisor must not be zero. The
// views point into the shared texts, so a copy of the set has to outlive them. Keys without a
// record are left out.
std::vector<std::string_view> TextSet::FilterTexts(int divisor, std::uint32_t quotient) const {
  std::vector<std::string_view> out;
  auto keys = _keys.Keys();
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] % static_cast<std::uint32_t>(divisor) == quotient)
      if (auto* text = _texts.TryAt(static_cast<int>(i))) out.emplace_back(*text);
  return out;
}

// Counts lead bytes only: a two-byte é adds 1, a four-byte emoji adds 2. The input is taken to be
// valid UTF-8.
int Utf16Length(std::string_view s) {
  int n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    n += c >= 0xF0 ? 2 : 1;            // a character beyond the basic plane takes two units
  }
  return n;
}

}  // namespace zintra::loc
