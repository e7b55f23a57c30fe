// A load operation as an awaitable task: complete at once when the asset is there, else when the
// load ends; a failed load fails the task with its error.
#pragma once
#include <stdexcept>

#include "engine/tasks/task_source.h"
#include "lib/asset_loader/asset_op.h"

namespace vantor {

template <typename T>
eng::Task<T> ToTask(const IAssetOp<T>& op) {
  if (!op) {
    eng::TaskSource<T> failed;
    failed.TrySetException(
        std::make_exception_ptr(std::invalid_argument("Attempting to use an invalid operation handle")));
    return failed.GetTask();
  }
  auto source = std::make_shared<eng::TaskSource<T>>();
  auto task = source->GetTask();
  op->AddOnComplete([source, op](AssetOpBase&) {
    T result;
    if (op->TryGetResult(result))
      source->TrySetResult(std::move(result));
    else
      source->TrySetException(op->Error());
  });
  return task;
}

}  // namespace vantor
