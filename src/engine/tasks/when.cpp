#include "engine/tasks/when.h"

namespace eng {

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  for (auto& t : tasks) {
    try {
      co_await t;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

namespace {
Task<> Watch(Task<> task, std::size_t index, std::shared_ptr<TaskSource<std::size_t>> source) {
  try {
    co_await task;
  } catch (...) {
  }
  source->TrySetResult(index);
}
}  // namespace

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
  auto source = std::make_shared<TaskSource<std::size_t>>();
  auto result = source->GetTask();
  for (std::size_t i = 0; i < tasks.size(); ++i) Forget(Watch(tasks[i], i, source));
  source.reset();  // the watchers hold it; if every watcher is cancelled, so is the result
  co_return co_await result;
}

}  // namespace eng

namespace eng::detail {
std::size_t& LiveTasks() {
  static std::size_t count = 0;
  return count;
}
}  // namespace eng::detail
