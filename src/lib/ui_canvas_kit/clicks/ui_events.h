// How a screen hears its buttons without subscribing to each: a button carries an emitter with the
// screen's handler and an event code chosen when the screen is authored, and the handler switches
// on the code. And how a flow awaits a screen's answer: result buttons yield to the screen's
// yielder, whose promise the flow awaits.
#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task_source.h"
#include "lib/ui_canvas_kit/clickable.h"

namespace zintra {

class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
  virtual void OnEvent(eng::Object& sender, std::uint32_t eventCode) = 0;
};

class EventEmitterBase : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<EventEmitterBase>& t);
  // The handler hears the code; a handler that is missing or hears no events is an authoring fault.
  void Emit(eng::Object& sender);
  // For screens built in code; authored screens name both in the template.
  void Set(eng::Component& handler, std::uint32_t eventCode) {
    _handler = eng::Ref<eng::Component>(handler);
    _eventCode = eventCode;
  }

 private:
  eng::Ref<eng::Component> _handler;
  std::uint32_t _eventCode = 0;
};

// Emits its code with the clicked button as the sender, so one handler can serve many cells.
class ClickEventEmitter final : public EventEmitterBase, public IClickableClickHandler {
 public:
  static void Describe(eng::TypeBuilder<ClickEventEmitter>& t);
  void OnClick(Clickable& clickable, eng::PointerEventData& data) override;
};

// 0: no result yet; 1: the channel is spent. Every other value is a screen's own result code.
enum class YieldResult : std::uint32_t { None = 0, Over = 1 };

// One answer for one promise. A result that comes before anyone awaits it is kept for the next
// promise, and the channel is spent after it; a second result for one promise is logged and dropped.
class YieldChannel {
 public:
  void Yield(YieldResult result);
  eng::Task<YieldResult> Promise();
  // Empty again; a promise still waiting completes with Over, so that its flow goes on.
  void Reset();
  bool Waiting() const { return _tcs && !_tcs->Done(); }

 private:
  std::optional<eng::TaskSource<YieldResult>> _tcs;
  YieldResult _futureYield = YieldResult::None;
};

class IYielder {
 public:
  virtual ~IYielder() = default;
  virtual void Yield(YieldResult result) = 0;
  virtual eng::Task<YieldResult> Promise() = 0;
};

// A yielder that starts clean every time it is enabled or disabled, as a pooled popup must.
class YielderAutoReset final : public eng::Component, public IYielder {
 public:
  static void Describe(eng::TypeBuilder<YielderAutoReset>& t);
  void Yield(YieldResult result) override { _channel.Yield(result); }
  eng::Task<YieldResult> Promise() override { return _channel.Promise(); }

 protected:
  void OnEnable() override { _channel.Reset(); }
  void OnDisable() override { _channel.Reset(); }

 private:
  YieldChannel _channel;
};

// Yields its result code to the screen's yielder on a click.
class YieldButton final : public eng::Component, public IClickableClickHandler {
 public:
  static void Describe(eng::TypeBuilder<YieldButton>& t);
  void OnClick(Clickable& clickable, eng::PointerEventData& data) override;

 private:
  eng::Ref<eng::Component> _yielder;
  std::uint32_t _result = 0;
};

}  // namespace zintra
