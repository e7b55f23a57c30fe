/*
 * Passes each line to every registered sink, or to standard error while there is none. One mutex
 * guards both the sink table and the delivery, so lines from several threads arrive one at a time.
 * LogException reduces an exception to text and takes the same path.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace eng {
namespace {

struct Sinks {
  std::mutex mutex;
  std::map<int, LogSink> sinks;
  int next = 1;
};

Sinks& GetSinks() {
  static Sinks sinks;
  return sinks;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Exception:
      return "exception";
  }
  return "?";
}

}  // namespace

int AddLogSink(LogSink sink) {
  auto& s = GetSinks();
  std::scoped_lock lock(s.mutex);
  s.sinks.emplace(s.next, std::move(sink));
  // Ids only grow, so a stale id cannot remove a later sink, and the map's order is the order of
  // adding.
  return s.next++;
}

void RemoveLogSink(int id) {
  auto& s = GetSinks();
  std::scoped_lock lock(s.mutex);
  s.sinks.erase(id);
}

void Log(LogLevel level, std::string_view line) {
  auto& s = GetSinks();
  // Held while the sinks run, and not recursive: a sink must not log, add or remove sinks itself.
  std::scoped_lock lock(s.mutex);
  if (s.sinks.empty()) {
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%s: %.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    return;
  }
  for (auto& [id, sink] : s.sinks) sink(level, line);
}

void LogException(std::string_view where, const std::exception_ptr& error) {
  try {
    // Rethrowing is how the stored exception's type is reached; error must not be null.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log(LogLevel::Exception, fmt::format("{}: {}", where, e.what()));
  } catch (...) {
    Log(LogLevel::Exception, fmt::format("{}: unknown exception", where));
  }
}

}  // namespace eng
