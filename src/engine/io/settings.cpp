/*
 * Turns a JSON file into a flat map from dotted key to text, which the typed getters interpret on
 * each call. Load reads the file and hands its text to FromJson, which parses and flattens it; a
 * problem found on the way is logged and yields empty settings, so callers fall back to their own
 * defaults.
 */
#include "engine/io/settings.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/file_io.h"

namespace eng {
namespace {

// Far deeper than any settings file is written; a file nested past it (which once ran the stack out
// here) is not a settings file.
constexpr int kMaxDepth = 32;

// False when the objects nest deeper than kMaxDepth.
bool Flatten(const nlohmann::json& json, const std::string& prefix,
             std::map<std::string, std::string, std::less<>>& out, int depth = 0) {
  // The outermost object is depth 0, so 32 levels below it pass and the 33rd fails.
  if (depth > kMaxDepth) return false;
  for (auto& [key, value] : json.items()) {
    auto name = prefix.empty() ? key : prefix + "." + key;
    // Only objects are opened. An array is stored whole as JSON text, so {"a": {"b": [1,2]}} gives
    // "a.b" the text [1,2]; a null leaves the key absent.
    if (value.is_object()) {
      if (!Flatten(value, name, out, depth + 1)) return false;
    } else if (value.is_string())
      out.insert_or_assign(name, value.get<std::string>());
    else if (!value.is_null())
      out.insert_or_assign(name, value.dump());
  }
  return true;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  try {
    auto text = TryReadFile(file);
    if (!text) return Settings();
    return FromJson(*text, file.string());
  } catch (const FileError& e) {
    LogWarning("settings: {}; using the defaults", e.what());
    return Settings();
  }
}

Settings Settings::FromJson(std::string_view text, std::string_view source) {
  Settings settings;
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    LogWarning("settings: {} is not a JSON object; using the defaults", source);
    return settings;
  }
  if (!Flatten(json, "", settings._values)) {
    LogWarning("settings: {} nests deeper than {} levels; using the defaults", source, kMaxDepth);
    // Flatten may have filled part of the map before it gave up, so a fresh object is returned.
    return Settings();
  }
  return settings;
}

std::string Settings::String(std::string_view key) const {
  auto it = _values.find(key);
  return it == _values.end() ? std::string() : it->second;
}

bool Settings::Bool(std::string_view key, bool fallback) const {
  auto value = String(key);
  // The match is exact: "True" or "yes" gives the fallback.
  if (value == "true" || value == "1") return true;
  if (value == "false" || value == "0") return false;
  return fallback;
}

double Settings::Number(std::string_view key, double fallback) const {
  auto value = String(key);
  double number = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The whole text must be a number: "2.5" gives 2.5, "2.5s" the fallback. The parse does not
  // depend on the locale.
  if (value.empty() || error != std::errc() || end != value.data() + value.size()) return fallback;
  return number;
}

}  // namespace eng
