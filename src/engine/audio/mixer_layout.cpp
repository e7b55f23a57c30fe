/*
 * Parses the layout text line by line into a list of groups, checking each line against the groups
 * accepted so far. A refused line is reported and skipped while reading goes on, so one pass can
 * report faults on many lines. Since a parent is looked up among accepted groups, refusing it
 * refuses its children as well.
 */
#include "engine/audio/mixer_layout.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace eng {

std::vector<MixerLayoutGroup> ReadMixerLayout(std::string_view text,
                                              const std::function<void(int line, std::string why)>& refuse) {
  std::vector<MixerLayoutGroup> groups;
  std::set<std::string, std::less<>> parameters;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  auto listed = [&](std::string_view path) {
    return std::any_of(groups.begin(), groups.end(),
                       [&](const MixerLayoutGroup& g) { return g.path == path; });
  };
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    MixerLayoutGroup group;
    group.line = number;
    if (!(words >> group.path)) continue;
    bool good = true;
    std::string word;
    while (words >> word) {
      // The prefix has 7 characters; a bare "expose=" names nothing and ends up as an unknown
      // setting.
      if (word.rfind("expose=", 0) == 0 && word.size() > 7) {
        group.expose = word.substr(7);
      } else if (word == "role=music") {
        group.role = AudioGroupRole::Music;
      } else if (word.rfind("volume=", 0) == 0) {
        try {
          group.volumeDb = std::stof(word.substr(7));
        } catch (...) {
          refuse(number, fmt::format("'{}' is not a volume in decibels", word.substr(7)));
          good = false;
        }
      } else {
        refuse(number, fmt::format("unknown setting '{}' (expose=NAME, role=music, volume=DB)", word));
        good = false;
      }
    }
    if (!good) continue;
    // For "Master/Music/Low" the parent is "Master/Music"; a path without a slash is a top group
    // and needs none.
    if (auto slash = group.path.rfind('/');
        slash != std::string::npos && !listed(std::string_view(group.path).substr(0, slash))) {
      refuse(number, fmt::format("group '{}' comes before its parent", group.path));
      continue;
    }
    if (listed(group.path)) {
      refuse(number, fmt::format("group '{}' is listed twice", group.path));
      continue;
    }
    // This check comes last because insert claims the name, which a line refused for another
    // reason must not do.
    if (!group.expose.empty() && !parameters.insert(group.expose).second) {
      refuse(number, fmt::format("parameter '{}' is exposed twice", group.expose));
      continue;
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace eng
