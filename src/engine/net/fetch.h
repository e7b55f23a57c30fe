// A web request as a task: awaited on the main thread, finished from WebClient::Pump. When the client
// goes before the answer, the task ends cancelled.
#pragma once
#include "engine/net/web_client.h"
#include "engine/tasks/task.h"

namespace eng {

Task<WebResponse> Fetch(WebClient& client, WebRequest request);

}  // namespace eng
