// A class's own logger: every line it writes reads "[Tag] message". Errors and exceptions are always
// written; info and warning lines only in debug builds, where release builds skip even formatting.
#pragma once
#include <fmt/format.h>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace zintra {

#ifdef NDEBUG
inline constexpr bool kDebugLog = false;
#else
inline constexpr bool kDebugLog = true;
#endif

class Logger {
 public:
  constexpr explicit Logger(std::string_view tag) : _tag(tag) {}
  std::string_view Tag() const { return _tag; }
  std::string Tagged(std::string_view message) const { return fmt::format("[{}] {}", _tag, message); }

  template <typename... Args>
  void Info(fmt::format_string<Args...> f, Args&&... args) const {
    if constexpr (kDebugLog) Write(eng::LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  void Warning(fmt::format_string<Args...> f, Args&&... args) const {
    if constexpr (kDebugLog) Write(eng::LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  void Error(fmt::format_string<Args...> f, Args&&... args) const {
    Write(eng::LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }
  // The exception's own text, without the tag.
  void Exception(const std::exception_ptr& error) const;

  // "name: a, b" (no arguments: the name alone), as an info line.
  void InfoMethod(std::string_view method, std::initializer_list<std::string_view> arguments) const;
  // For a caller that found `name` missing.
  void ShouldNotBeNull(std::string_view name) const;

 private:
  void Write(eng::LogLevel level, std::string_view message) const { eng::Log(level, Tagged(message)); }
  std::string_view _tag;
};

}  // namespace zintra
