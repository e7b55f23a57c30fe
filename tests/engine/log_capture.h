// Collects the error and exception lines logged while it lives.
#pragma once
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace eng::test {

class LogCapture {
 public:
  LogCapture() {
    _id = AddLogSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error || level == LogLevel::Exception) lines.emplace_back(line);
    });
  }
  ~LogCapture() { RemoveLogSink(_id); }
  std::vector<std::string> lines;

 private:
  int _id;
};

}  // namespace eng::test
