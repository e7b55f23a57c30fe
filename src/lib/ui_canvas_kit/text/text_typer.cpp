/*
 * Types out a text by raising the number of visible quads on the Text beside it. The whole value
 * is set first, then an updater built from its tag-free form is fed the frame time until done. An
 * idle updater means that all quads show. A waiting task lives in _done, and finishing, skipping,
 * cleaning up, destroying or starting anew completes it.
 */
#include "lib/ui_canvas_kit/text/text_typer.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/object.h"
#include "engine/text/rich_text.h"

namespace zintra {

void TextTyper::Describe(eng::TypeBuilder<TextTyper>& t) {
  t.Base<eng::Component>()
      .Field<&TextTyper::normalTypingDelay>("normalTypingDelay")
      .Field<&TextTyper::punctuationTypingDelay>("punctuationTypingDelay");
}

namespace {
const eng::RegisterType<TextTyper> registered;
}

eng::Text& TextTyper::TextComponent() const {
  return GetObject().GetRequired<eng::Text>();
}

void TextTyper::TypeText(std::string text, float initialDelay) {
  TextComponent().SetValue(std::move(text));
  InternalTypeText(initialDelay);
}

eng::Task<> TextTyper::TypeTextAsync(std::string text, float initialDelay) {
  TextComponent().SetValue(std::move(text));
  return InternalTypeTextAsync(initialDelay);
}

void TextTyper::InternalTypeText(float initialDelay) {
  // Completes the task of an earlier reveal. The async variant creates its own source after this
  // call, so the new one is not completed here.
  SetResultDone();
  // Counted as the text's layout counts its quads: the tags take no time and no quads.
  eng::StyledText styled;
  eng::ParseRichText(TextComponent().Value(), true, glm::vec4(1), false, false, styled);
  _updater =
      TextTypeUpdater(std::move(styled.plain), normalTypingDelay, punctuationTypingDelay, initialDelay);
  _freezed = false;
  ShowQuads();
}

eng::Task<> TextTyper::InternalTypeTextAsync(float initialDelay, CancelToken ct) {
  InternalTypeText(initialDelay);
  _done = std::make_unique<eng::TaskSource<>>();
  // Taken before the registration, because the cancel callback moves _done away.
  auto task = _done->GetTask();
  _ctReg = ct.Register([weak = eng::Ref<TextTyper>(*this)] {
    if (!weak) return;  // the typer is gone; its reveal ended with it
    TextTyper& self = *weak;
    auto done = std::move(self._done);
    self._ctReg.Dismiss();
    // Cancelling stops the text as far as it has got; Skip shows the rest.
    self._freezed = true;
    if (done) done->TryCancel();
  });
  return task;
}

void TextTyper::Skip() {
  _updater = {};
  SetResultDone();
  ShowQuads();
}

void TextTyper::Freeze() {
  _freezed = true;
}

void TextTyper::Cleanup() {
  _updater = {};
  SetResultDone();
  TextComponent().SetValue({});
  ShowQuads();
}

void TextTyper::Update(const eng::FrameTime& time) {
  if (_freezed || !_updater.IsValid()) return;
  if (_updater.Update(time.deltaTime)) {
    ShowQuads();
    if (EventListener) EventListener->OnPrintCharacter();
  }
  // Tested apart from the reveal: a text ending in a space finishes on an update that returns
  // false.
  if (_updater.IsDone()) {
    _updater = {};
    ShowQuads();
    SetResultDone();
  }
}

void TextTyper::OnDestroy() {
  _updater = {};
  SetResultDone();
}

void TextTyper::SetResultDone() {
  if (!_done) return;
  // Moved out first, so _done is already empty should the waiter start a new reveal.
  auto done = std::move(_done);
  _ctReg.Release();
  done->TrySetResult();
}

void TextTyper::ShowQuads() {
  if (auto* text = GetObject().Get<eng::Text>())
    text->SetVisibleQuads(_updater.IsValid() ? _updater.QuadCount() : -1);
}

}  // namespace zintra
