#include "lib/core/cancel_token.h"

#include "engine/tasks/task_source.h"

namespace zintra {

namespace {
eng::Task<> Elapse(std::shared_ptr<eng::TaskSource<>> source, double seconds, eng::TimeBase base) {
  try {
    co_await eng::Delay(seconds, base);
    source->TrySetResult();
  } catch (const eng::CancelledError&) {
    source->TryCancel();
  }
}
}  // namespace

eng::Task<> DelayAsync(double seconds, CancelToken ct, eng::TimeBase base) {
  if (ct.IsCancelled()) throw eng::CancelledError();
  auto source = std::make_shared<eng::TaskSource<>>();
  eng::Scope registration = ct.Register([source] { source->TryCancel(); });
  eng::Forget(Elapse(source, seconds, base));
  co_await source->GetTask();
}

}  // namespace zintra
