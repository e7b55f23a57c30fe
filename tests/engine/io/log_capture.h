// Collects log lines for the length of a test.
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace eng::testing {

// Registers a sink when built and removes it by its id when destroyed, so it must be built before
// the code whose lines are wanted. The sink holds this; the mutex member rules out copying and
// moving, which keeps that pointer good.
class LogCapture {
 public:
  LogCapture() {
    _id = AddLogSink([this](LogLevel level, std::string_view line) {
      std::scoped_lock lock(_mutex);
      // Copies the text, since a string_view does not own what it points to.
      _lines.emplace_back(level, std::string(line));
    });
  }
  ~LogCapture() { RemoveLogSink(_id); }
  std::vector<std::string> Lines(LogLevel level) const {
    std::scoped_lock lock(_mutex);
    std::vector<std::string> out;
    for (auto& [l, text] : _lines)
      if (l == level) out.push_back(text);
    return out;
  }

 private:
  int _id;
  mutable std::mutex _mutex;
  std::vector<std::pair<LogLevel, std::string>> _lines;
};

}  // namespace eng::testing
