/*
 * Holds the logger's non-template parts: reporting a caught exception and two fixed line formats.
 */
#include "lib/core/logger.h"

namespace zintra {

// Rethrowing is how the text behind the pointer is reached. `error` must hold an exception, as
// rethrowing a null pointer is undefined.
void Logger::Exception(const std::exception_ptr& error) const {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    eng::Log(eng::LogLevel::Exception, e.what());
  } catch (...) {
    eng::Log(eng::LogLevel::Exception, "unknown exception");
  }
}

void Logger::InfoMethod(std::string_view method, std::initializer_list<std::string_view> arguments) const {
  if constexpr (kDebugLog) {
    std::string line = fmt::format("{}: ", method);
    for (std::string_view a : arguments) line += fmt::format("{}, ", a);
    // Drops the last two characters, whichever separator they are: "Load: a, b, " becomes "Load:
    // a, b", and "Load: " becomes "Load".
    line.resize(line.size() - 2);
    Write(eng::LogLevel::Info, line);
  }
}

void Logger::ShouldNotBeNull(std::string_view name) const {
  if constexpr (kDebugLog)
    Write(eng::LogLevel::Error, fmt::format("주어진 오브젝트가 null 입니다: {}", name));
}

}  // namespace zintra
