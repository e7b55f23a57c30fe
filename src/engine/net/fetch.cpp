#include "engine/net/fetch.h"

#include "engine/tasks/task_source.h"

namespace eng {

Task<WebResponse> Fetch(WebClient& client, WebRequest request) {
  // The callback must be copyable; the source is shared so that dropping the callback cancels the task.
  auto source = std::make_shared<TaskSource<WebResponse>>();
  auto task = source->GetTask();
  client.Send(std::move(request),
              [source](WebResponse response) { source->TrySetResult(std::move(response)); });
  return task;
}

}  // namespace eng
