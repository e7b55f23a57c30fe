// Taking the bold and italic tags out of a text and putting them back, so that a text can be
// changed letter by letter (a hidden name shown as question marks) with its tags kept.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zintra {

struct RichTextStripper {
  enum class Tag : std::uint8_t { BoldStart, BoldEnd, ItalicStart, ItalicEnd };
  struct Cut {
    Tag tag;
    std::uint16_t index;  // in the stripped text
  };
  // Empty when the text held none of the four tags; a tag that ends the text stays in it.
  static std::optional<std::vector<Cut>> Strip(std::u16string& text);
  static void Restore(const std::optional<std::vector<Cut>>& cuts, std::u16string& text);
  // Without the bold, italic and color tags; other tags, and a color tag left open, stay.
  static std::string StripNoRestore(std::string_view text);
};

struct TextUtils {
  // Every letter, symbol and mark becomes "?"; blanks, punctuation, digits and the tags stay, so a
  // hidden name keeps its shape.
  static std::string Questionize(std::string_view utf8);
  // The number after the last `separator` (the whole text without one): "lvl_12" gives 12.
  static int ParseLastInt(std::string_view text, char separator);
};

}  // namespace zintra
