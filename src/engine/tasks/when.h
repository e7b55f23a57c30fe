// Combinators over tasks. WhenAll finishes when every task has (the first failure is rethrown after
// all end); WhenAny finishes with the index of the first task to end.
#pragma once
#include <vector>

#include "engine/tasks/task.h"
#include "engine/tasks/task_source.h"

namespace eng {

Task<> WhenAll(std::vector<Task<>> tasks);
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

}  // namespace eng
