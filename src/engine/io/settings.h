// settings.json: every outside address and credential, and the knobs of the desktop stand-ins. A key
// that is absent or empty takes its default, and an empty address means no request at all.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace eng {

class Settings {
 public:
  Settings() = default;
  // A missing file gives the defaults; a corrupt one too, with a warning naming it.
  static Settings Load(const std::filesystem::path& file);
  // Nested objects are read as dotted keys: {"sdk": {"reward": "earned"}} is "sdk.reward".
  static Settings FromJson(std::string_view text, std::string_view source = "settings");

  // The value as text (numbers and booleans as their JSON text); empty when absent.
  std::string String(std::string_view key) const;
  // Absent or empty keys, and values of the wrong kind, give the fallback.
  bool Bool(std::string_view key, bool fallback) const;
  double Number(std::string_view key, double fallback) const;
  bool Has(std::string_view key) const { return !String(key).empty(); }
  void Set(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), value);
  }

 private:
  std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace eng
