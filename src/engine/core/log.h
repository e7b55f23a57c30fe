// The engine's log: one sink, four levels. Error lines and exceptions are always written; the driver
// collects error lines to report them with its next answer.
#pragma once
#include <fmt/format.h>
#include <exception>
#include <functional>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error, Exception };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Adds a sink; the returned id removes it. Standard error is the default sink while none is added.
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);
void Log(LogLevel level, std::string_view line);
void LogException(std::string_view where, const std::exception_ptr& error);

template <typename... Args>
void LogInfo(fmt::format_string<Args...> f, Args&&... args) {
  Log(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> f, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> f, Args&&... args) {
  Log(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace eng
