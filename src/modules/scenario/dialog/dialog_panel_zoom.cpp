/*
 * Runs the zoom dialog from entry to exit. Showing plays the timeline and waits on a task source
 * that the entry marker completes; hiding clears the text, resumes the timeline at its exit label
 * and switches the panel off once the timeline has stopped. A print clears the channels and
 * remembers the speaking one, so that later taps are passed on to its type writer. Questions go to
 * the choice selector, where a button click completes the task the prompt waits on.
 */
#include "modules/scenario/dialog/dialog_panel_zoom.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/scheduler.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas.h"

namespace zintra::scenario {

namespace {
// Constructing these objects during static initialization registers the components, so no start-up
// code has to name them.
const eng::RegisterType<DialogPanelZoomChannel> registeredChannel;
const eng::RegisterType<ChoiceSelector> registeredSelector;
const eng::RegisterType<DialogPanelZoom> registeredPanel;

// Serves both as the gap between two buttons and as the pause before they take taps.
constexpr double kChoiceStep = 0.3;
// Both names have to match the marker and the label in the timeline asset.
constexpr const char* kEntered = "Entered";
constexpr const char* kExit = "Exit";

// Byte channels become fractions, so 51 gives 0.2 and 255 gives 1; alpha is fixed at opaque.
eng::Color ToColor(Color24 c) {
  return {c.R / 255.f, c.G / 255.f, c.B / 255.f, 1};
}
}  // namespace

// ---- channel

void DialogPanelZoomChannel::Describe(eng::TypeBuilder<DialogPanelZoomChannel>& t) {
  t.Base<eng::Component>()
      .Field<&DialogPanelZoomChannel::_id>("id")
      .Field<&DialogPanelZoomChannel::_textContainer>("textContainer")
      .Field<&DialogPanelZoomChannel::_typeWriter>("typeWriter", eng::Required)
      .Field<&DialogPanelZoomChannel::_delayBeforeTyping>("delayBeforeTyping");
}

// Restarts the writer for a new line. The optional delay comes after the old text is gone, so the
// box stands empty meanwhile.
eng::Task<> DialogPanelZoomChannel::SayAsync(std::string text, bool autoFinish, CancelToken ct) {
  if (auto* box = _textContainer.Get()) {
    box->SetActive(false);  // shown again, so its appearance plays from the start
    box->SetActive(true);
  }
  TypeWriter& writer = *_typeWriter;
  writer.GetObject().SetActive(true);
  writer.Cleanup();
  if (_delayBeforeTyping != 0) co_await DelayAsync(_delayBeforeTyping, ct);
  try {
    co_await writer.TypeTextAsync(std::move(text), autoFinish, ct);
  } catch (const eng::CancelledError&) {
    // The writer may have been destroyed during the wait, so the reference is tested again before
    // the half-typed text is removed. The cancellation still reaches the caller.
    if (_typeWriter) _typeWriter->Cleanup();
    throw;
  }
}

void DialogPanelZoomChannel::Cleanup() {
  if (auto* writer = _typeWriter.Get()) {
    writer->Cleanup();
    writer->GetObject().SetActive(false);
  }
  if (auto* box = _textContainer.Get()) box->SetActive(false);
}

void DialogPanelZoomChannel::Proceed() {
  if (auto* writer = _typeWriter.Get()) writer->Proceed();
}

// ---- choices

void ChoiceSelector::Describe(eng::TypeBuilder<ChoiceSelector>& t) {
  t.Base<eng::Component>()
      .Field<&ChoiceSelector::_questionText>("questionText", eng::Required)
      .Field<&ChoiceSelector::_choices>("choices");
}

// An empty slot is skipped but still counts, so a click reports the button's position in the list,
// the same position its choice has in a prompt.
void ChoiceSelector::Awake() {
  for (std::size_t i = 0; i < _choices.size(); ++i)
    if (auto* button = _choices[i].Get())
      _clicks.push_back(button->clicked.Connect([this, i] { HandleChoice(i); }));
}

// Cancelling ends a prompt that still waits for a click; otherwise its caller would never resume.
void ChoiceSelector::OnDestroy() {
  if (_choiceTcs) _choiceTcs->TryCancel();
  _choiceTcs.reset();
}

void ChoiceSelector::DeactivateAll() {
  for (auto& choice : _choices)
    if (auto* button = choice.Get()) button->GetObject().SetActive(false);
}

// Without a waiting prompt there is no task source, and the click is dropped.
void ChoiceSelector::HandleChoice(std::size_t index) {
  if (_choiceTcs) _choiceTcs->TrySetResult(static_cast<int>(index));
}

eng::Task<int> ChoiceSelector::PromptChoicesAsync(std::string question, std::vector<std::string> choices,
                                                  CancelToken ct) {
  // Checked before anything is touched, so a refused prompt leaves the question and the buttons as
  // they were.
  if (choices.size() > _choices.size())
    throw std::out_of_range(fmt::format("{} choices for {} buttons", choices.size(), _choices.size()));
  _questionText->SetRawText(std::move(question));
  // A prompt cancelled during its delays leaves behind the buttons it had already shown, so the
  // next one starts by hiding them.
  DeactivateAll();
  for (std::size_t i = 0; i < choices.size(); ++i) {
    Clickable& button = *_choices[i];
    if (auto* label = button.GetObject().GetInChildren<loc::LocalizedText>(true))
      label->SetRawText(choices[i]);
    // Locked until the whole set has appeared. With three choices the buttons come at 0.3, 0.6 and
    // 0.9 s and unlock at 1.2 s.
    button.SetInteractable(false);
  }
  for (std::size_t i = 0; i < choices.size(); ++i) {
    co_await DelayAsync(kChoiceStep, ct);
    _choices[i]->GetObject().SetActive(true);
  }
  co_await DelayAsync(kChoiceStep, ct);
  for (std::size_t i = 0; i < choices.size(); ++i) _choices[i]->SetInteractable(true);
  _choiceTcs = std::make_unique<eng::TaskSource<int>>();
  eng::Task<int> chosen = _choiceTcs->GetTask();
  eng::Scope registration = ct.Register([this] {
    if (_choiceTcs) _choiceTcs->TryCancel();
  });
  // The outcome is stored rather than thrown at once, so that an answer and a cancellation go
  // through the same tidying below.
  std::exception_ptr failure;
  int index = -1;
  try {
    index = co_await chosen;
  } catch (...) {
    failure = std::current_exception();
  }
  _choiceTcs.reset();
  registration.Release();
  // When OnDestroy cancelled the wait, this resumes on a destroyed component, and the buttons are
  // left alone.
  if (!IsDestroyed()) DeactivateAll();
  if (failure) std::rethrow_exception(failure);
  co_return index;
}

// ---- panel

void DialogPanelZoom::Describe(eng::TypeBuilder<DialogPanelZoom>& t) {
  // The required references are dereferenced directly in the methods below; the optional ones are
  // tested first.
  t.Base<eng::Component>()
      .Field<&DialogPanelZoom::_director>("director", eng::Required)
      .Field<&DialogPanelZoom::_channels>("channels")
      .Field<&DialogPanelZoom::_choiceSelector>("choiceSelector", eng::Required)
      .Field<&DialogPanelZoom::_titleText>("titleText", eng::Required)
      .Field<&DialogPanelZoom::_ribbonFront>("ribbonFront")
      .Field<&DialogPanelZoom::_ribbonBack>("ribbonBack")
      .Field<&DialogPanelZoom::_characterAnchors>("characterAnchors")
      .Field<&DialogPanelZoom::_channel2TextScaler>("channel2TextScaler")
      .Field<&DialogPanelZoom::_tapArea>("tapArea");
}

// Connects the tap area and widens the answer's limit, never narrowing it: a canvas root 1080 wide
// gives 864, while a scaler already set to 900 keeps 900.
void DialogPanelZoom::Awake() {
  if (auto* tap = _tapArea.Get()) _tapped = tap->clicked.Connect([this] { Proceed(); });
  // The answer may take most of the screen's width before it is scaled down.
  if (auto* scaler = _channel2TextScaler.Get())
    if (auto* canvas = eng::Canvas::Of(GetObject()))
      if (auto* rect = dynamic_cast<eng::RectTransform*>(&canvas->Root().GetTransform()))
        scaler->SetMaxSizeX(std::max(scaler->MaxSize().x, 0.8f * rect->Size().x));
}

// The id is a position counted from one, so 1 is the first entry of the list; the channel's own id
// field is not consulted.
DialogPanelZoomChannel& DialogPanelZoom::GetChannel(int id) const {
  if (id < 1 || id > static_cast<int>(_channels.size()))
    throw std::out_of_range(fmt::format("channel {} of a dialog with {}", id, _channels.size()));
  return *_channels[static_cast<std::size_t>(id - 1)];
}

void DialogPanelZoom::Cleanup() {
  for (auto& channel : _channels)
    if (auto* c = channel.Get()) c->Cleanup();
  if (auto* selector = _choiceSelector.Get()) selector->GetObject().SetActive(false);
  // Without a last channel, a tap on the cleaned panel does nothing.
  _lastChannel = nullptr;
}

eng::Task<> DialogPanelZoom::ShowAsync() {
  GetObject().SetActive(true);
  eng::Director& director = *_director;
  // A show that is still waiting for its marker ends cancelled when a new one begins.
  if (_enterCompleteTCS) _enterCompleteTCS->TryCancel();
  // Made before Play, so the source is in place however early the marker fires.
  _enterCompleteTCS = std::make_unique<eng::TaskSource<>>();
  eng::Task<> entered = _enterCompleteTCS->GetTask();
  director.Play(0, true);
  co_await entered;
}

void DialogPanelZoom::OnNotify(eng::Director&, const eng::TimelineMarker& marker) {
  if (marker.kind != eng::MarkerKind::Notification) return;
  if (marker.name != kEntered) throw std::out_of_range("marker: " + marker.name);
  if (_enterCompleteTCS) {
    // Moved out before completing: whoever resumes then finds the member empty and can start
    // another show without this one's source in the way.
    auto done = std::move(_enterCompleteTCS);
    done->TrySetResult();
  }
}

eng::Task<> DialogPanelZoom::HideAsync() {
  // Taps stop reaching a writer before the exit animation starts.
  _lastChannel = nullptr;
  for (auto& channel : _channels)
    if (auto* c = channel.Get()) c->Cleanup();
  eng::Director& director = *_director;
  // The wait is taken before the timeline resumes, so that the stop it asks about is the one that
  // ends the exit.
  eng::Task<> stopped = director.UntilStop();
  director.JumpToLabelAndResume(kExit);
  co_await stopped;
  Cleanup();
  GetObject().SetActive(false);
}

void DialogPanelZoom::HideImmediate() {
  Cleanup();
  GetObject().SetActive(false);
}

eng::Task<> DialogPanelZoom::PrintAsync(int channel, std::string text, bool autoFinish, CancelToken ct) {
  // Looked up first, so a bad channel number throws while the current text is still untouched.
  DialogPanelZoomChannel& speaker = GetChannel(channel);
  for (auto& each : _channels)
    if (auto* c = each.Get()) c->Cleanup();
  _lastChannel = &speaker;
  co_await speaker.SayAsync(std::move(text), autoFinish, ct);
}

void DialogPanelZoom::ClearText(int channel) {
  GetChannel(channel).Cleanup();
}

eng::Task<int> DialogPanelZoom::ShowChoicesAsync(std::string ask, std::vector<std::string> choices,
                                                 CancelToken ct) {
  for (auto& each : _channels)
    if (auto* c = each.Get()) c->Cleanup();
  // This local reference lives in the coroutine, so the code after the wait needs nothing from the
  // panel itself.
  eng::Ref<ChoiceSelector> selector = _choiceSelector;
  selector->GetObject().SetActive(true);
  int index = -1;
  try {
    index = co_await selector->PromptChoicesAsync(std::move(ask), std::move(choices), ct);
  } catch (const eng::CancelledError&) {
    if (selector) selector->GetObject().SetActive(false);
    throw;
  }
  if (selector) selector->GetObject().SetActive(false);
  co_return index;
}

void DialogPanelZoom::Proceed() {
  if (_lastChannel) _lastChannel->Proceed();
}

void DialogPanelZoom::SetTitleRibbon(const loc::TextForm& title, const CatColorScheme& colors) {
  _titleText->SetText(title);
  if (auto* front = _ribbonFront.Get()) front->SetColor(ToColor(colors.RibbonFront));
  if (auto* back = _ribbonBack.Get()) back->SetColor(ToColor(colors.RibbonBack));
}

// Compares the panel with 9:16. A 1080x1920 panel gives 1, 1080x2400 gives 0.5625 / 0.45 = 1.25,
// and 1080x2640 would give 1.375 but is held at 1.3. A height of zero or less gives 1 and avoids
// the division.
float DialogPanelZoom::CharacterScale(glm::vec2 size) {
  if (size.y <= 0) return 1;
  return std::clamp(0.5625f / (size.x / size.y), 1.f, 1.3f);
}

// Copies the character under the first anchor of that name. An unknown anchor throws before a copy
// exists.
void DialogPanelZoom::Enter(const std::string& key, const eng::Object& original, const std::string& anchor,
                            glm::vec2 offset) {
  eng::Object* parent = nullptr;
  for (auto& each : _characterAnchors)
    if (auto* a = each.Get(); a && a->Name() == anchor) {
      parent = a;
      break;
    }
  if (!parent) throw std::out_of_range("character anchor: " + anchor);
  eng::Object& copy = eng::Copy(original, *parent);
  // Exit finds the copy again by this name.
  copy.SetName(key);
  if (auto* rect = copy.Get<eng::RectTransform>()) rect->anchoredPosition = offset;
  const auto* own = GetObject().Get<eng::RectTransform>();
  const float s = CharacterScale(own ? own->Size() : glm::vec2{1080, 1920});
  copy.GetTransform().SetLocalScale({s, s, 1});
}

// Triggers the exit animation on the first child named by the key and destroys it a second later;
// an unknown key does nothing.
void DialogPanelZoom::Exit(const std::string& key) {
  for (auto& each : _characterAnchors) {
    auto* a = each.Get();
    if (!a) continue;
    for (const auto& child : a->Children())
      if (child->Name() == key) {
        if (auto* animator = child->Get<eng::Animator>()) animator->SetTrigger("Trigger_Exit");
        // The reference is a parameter, not a capture: parameters are kept in the coroutine, while
        // the captures would vanish with this temporary lambda at the first suspension.
        eng::Forget([](eng::Ref<eng::Object> gone) -> eng::Task<> {
          co_await eng::Delay(1);
          if (gone) gone->Destroy();
        }(eng::Ref<eng::Object>(*child)));
        return;
      }
  }
}

}  // namespace zintra::scenario
