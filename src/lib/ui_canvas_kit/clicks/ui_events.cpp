/*
 * Turns a click into an event code for a handler or into a result for a waiting flow. On the first
 * path the click reaches the handler's OnEvent synchronously through Emit. On the second a button
 * passes its number to a yielder, whose channel either completes the task already handed out or
 * keeps the result for the next Promise. Both paths find their target by casting a component
 * reference to an interface, so a target of the wrong kind throws on the click.
 */
#include "lib/ui_canvas_kit/clicks/ui_events.h"

#include <stdexcept>

#include "engine/reflect/type.h"
#include "engine/scene/object.h"
#include "lib/core/logger.h"

namespace zintra {

namespace {
constexpr Logger kLog("YieldChannel");
}

void EventEmitterBase::Describe(eng::TypeBuilder<EventEmitterBase>& t) {
  t.Base<eng::Component>()
      .Field<&EventEmitterBase::_handler>("handler", eng::Required)
      .Field<&EventEmitterBase::_eventCode>("eventCode");
}

void EventEmitterBase::Emit(eng::Object& sender) {
  auto* handler = _handler ? dynamic_cast<IEventHandler*>(_handler.Get()) : nullptr;
  // An empty reference and a component that does not implement IEventHandler both end up as null
  // here, so they raise the same error.
  if (!handler) throw std::logic_error("the event emitter's handler does not hear events");
  handler->OnEvent(sender, _eventCode);
}

void ClickEventEmitter::Describe(eng::TypeBuilder<ClickEventEmitter>& t) {
  t.Base<EventEmitterBase>();
}

void ClickEventEmitter::OnClick(Clickable& clickable, eng::PointerEventData&) {
  Emit(clickable.GetObject());
}

void YieldChannel::Yield(YieldResult result) {
  // This also catches the Over that Promise leaves behind: after Yield(5) and a Promise that gives
  // 5, Yield(6) is logged and dropped until Reset.
  if (_futureYield != YieldResult::None) {
    kLog.Error("Cannot yield twice.");
    return;
  }
  if (!_tcs) {
    _futureYield = result;
    return;
  }
  if (!_tcs->TrySetResult(result)) kLog.Error("Cannot yield twice.");
}

eng::Task<YieldResult> YieldChannel::Promise() {
  if (_futureYield != YieldResult::None) {
    eng::TaskSource<YieldResult> done;
    done.TrySetResult(_futureYield);
    // Over differs from None, so it marks the channel as spent: another Promise before Reset
    // completes at once with Over.
    _futureYield = YieldResult::Over;
    return done.GetTask();
  }
  _tcs.emplace();
  return _tcs->GetTask();
}

void YieldChannel::Reset() {
  // The source must complete before it is dropped, or its waiting flow would never resume. One
  // that already has a result keeps it.
  if (_tcs) _tcs->TrySetResult(YieldResult::Over);
  _tcs.reset();
  _futureYield = YieldResult::None;
}

void YielderAutoReset::Describe(eng::TypeBuilder<YielderAutoReset>& t) {
  t.Base<eng::Component>();
}

void YieldButton::Describe(eng::TypeBuilder<YieldButton>& t) {
  t.Base<eng::Component>()
      .Field<&YieldButton::_yielder>("yielder", eng::Required)
      .Field<&YieldButton::_result>("result");
}

void YieldButton::OnClick(Clickable&, eng::PointerEventData&) {
  auto* yielder = _yielder ? dynamic_cast<IYielder*>(_yielder.Get()) : nullptr;
  if (!yielder) throw std::logic_error("the yield button's yielder does not take results");
  yielder->Yield(YieldResult(_result));
}

namespace {
const eng::RegisterType<EventEmitterBase> emitterBase;
const eng::RegisterType<ClickEventEmitter> clickEmitter;
const eng::RegisterType<YielderAutoReset> yielder;
const eng::RegisterType<YieldButton> yieldButton;
}  // namespace

}  // namespace zintra
