// The publisher SDK's native side as the game's bridge sees it: numbered messages with one text
// parameter going out, synchronous queries by method name, and JSON messages coming back, one at a
// time on the main thread.
#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zintra::sdk {

// A query the native side has no method for.
struct NoSuchMethod : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class NativeSdk {
 public:
  // One inbound message: {"type": <number>, "msg": <text>}.
  using Receiver = std::function<void(const std::string& message)>;
  virtual ~NativeSdk() = default;

  // Fire and forget; any answer comes later through the receiver.
  virtual void SendMessage(int code, const std::string& parameter) = 0;
  // Each throws NoSuchMethod for a name the native side lacks, or one of another result type.
  virtual bool QueryBool(std::string_view method) = 0;
  virtual int QueryInt(std::string_view method) = 0;
  virtual std::string QueryString(std::string_view method) = 0;
  virtual std::int64_t QueryLong(std::string_view method) = 0;

  virtual void SetReceiver(Receiver receiver) = 0;
  // Once a frame on the main thread, with the real (unscaled) seconds since start.
  virtual void Update(double realSeconds) = 0;
};

}  // namespace zintra::sdk
