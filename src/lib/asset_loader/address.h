// Addresses and bundle ids: an asset's text address hashes to 24 bits, which is also its name
// inside its bundle (six hex digits); a bundle is a file named by its id in two hex digits.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vantor {

enum class Address : std::uint32_t {};
enum class AssetBundleId : std::uint8_t { Scripts = 0 };

struct Hasher {
  // djb2 (seed 5381, times 33) over the low byte of each UTF-16 code unit, wrapping at 32 bits.
  static std::uint32_t Hash(std::u16string_view text);
  // The same over text whose characters are single bytes (every address the game spells).
  static std::uint32_t Hash(std::string_view text);
};

struct Hex {
  static constexpr char Char(int v) { return char(v < 10 ? '0' + v : 'a' + v - 10); }
  static std::string To2(std::uint8_t v);
  static std::string To6(std::uint32_t v);  // bits 23 to 0; the top byte is ignored
  static void Write2(std::uint8_t v, char* out) {
    out[0] = Char(v >> 4);
    out[1] = Char(v & 15);
  }
};

struct AddressUtils {
  static Address Hash(std::string_view address) { return Address(Hasher::Hash(address) & 0xFFFFFF); }
  static Address Hash(const char* address) { return address ? Hash(std::string_view(address)) : Address(0); }
  static std::string Name(Address a) { return Hex::To6(std::uint32_t(a)); }
  static std::string ReadableString(Address a) { return Name(a); }
};

struct AssetBundleIdUtils {
  static constexpr std::uint8_t Index(AssetBundleId id) { return std::uint8_t(id); }
  static std::string Name(AssetBundleId id) { return Hex::To2(Index(id)); }
  static void WriteHex2(AssetBundleId id, std::string& text, std::size_t at) {
    Hex::Write2(Index(id), &text.at(at + 1) - 1);
  }
};

}  // namespace vantor
