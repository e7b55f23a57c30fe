/*
 * Drives a dialog with one typewriter box and several speakers. SetSpeaker activates a channel's
 * name tag and portrait while still transparent, and Focus fades them in when PrintAsync starts a
 * line there, so a speaker is best set before its first line. PrintAsync then waits for the
 * typewriter, which taps and the back key push on through Proceed. Hiding runs Cleanup, which
 * clears the speakers, the tap mode and the box's place.
 */
#include "modules/scenario/dialog/dialog_panel_simple.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "modules/localization/text_mapper.h"

namespace zintra::scenario {

namespace {
const eng::RegisterType<DialogPanelSimpleChannel> registeredChannel;
const eng::RegisterType<DialogPanelSimple> registeredPanel;
// About 0.167. The float literal matters: 1 / 6 in integers would be 0.
constexpr float kTransition = 1.f / 6;
}  // namespace

// The portrait and clip are not marked Required, which is why the code below tests them before
// use, while SetSpeaker uses the name tag and text directly.
void DialogPanelSimpleChannel::Describe(eng::TypeBuilder<DialogPanelSimpleChannel>& t) {
  t.Base<eng::Component>()
      .Field<&DialogPanelSimpleChannel::_nameTagGroup>("nameTagGroup", eng::Required)
      .Field<&DialogPanelSimpleChannel::_nameText>("nameText", eng::Required)
      .Field<&DialogPanelSimpleChannel::_portrait>("portrait")
      .Field<&DialogPanelSimpleChannel::_clip>("clip");
}

void DialogPanelSimpleChannel::SetSpeaker(const loc::TextForm& name, const std::string& figure) {
  _hasSpeaker = true;
  if (auto* portrait = _portrait.Get()) {
    // Transparent until Focus fades it in. Setting a speaker again in mid-talk makes it
    // transparent once more, until the next Focus.
    portrait->SetColor(eng::Color::White().WithAlpha(0));
    portrait->GetObject().SetActive(true);
    // A cat sits in the portrait for as long as it is shown.
    if (auto* clip = _clip.Get(); clip && !figure.empty())
      clip->PlaySequences({"Sit_Idle"}, figure, /*loop=*/true);
  }
  _nameText->SetText(name);
  _nameTagGroup->alpha = 0;
  _nameTagGroup->GetObject().SetActive(true);
}

// A channel that has not spoken ignores the loss of focus and so stays hidden. One that has spoken
// keeps an opaque portrait darkened to 0.617 of its colour, while its name tag fades out.
void DialogPanelSimpleChannel::Focus(bool focused) {
  if (focused) {
    _hasFocused = true;
    Transition(eng::Color::White(), 1);
  } else if (_hasFocused) {
    const float d = DialogPanelSimple::kDimmed;
    Transition({d, d, d, 1}, 0);
  }
}

void DialogPanelSimpleChannel::Transition(eng::Color color, float nameAlpha) {
  if (auto* portrait = _portrait.Get()) {
    // The running tween goes first; otherwise a quick change of speaker would leave two tweens
    // pulling the same colour to different ends.
    eng::Tweens::Kill(*portrait);
    eng::Tweens::ColorTo(*portrait, color, kTransition);
  }
  eng::Tweens::Kill(*_nameTagGroup);
  eng::Tweens::Fade(*_nameTagGroup, nameAlpha, kTransition);
}

void DialogPanelSimpleChannel::Cleanup() {
  // From here Focus(false) does nothing again until the channel next speaks, so the hidden
  // portrait is not brought back dimmed.
  _hasFocused = false;
  _hasSpeaker = false;
  if (auto* portrait = _portrait.Get()) {
    eng::Tweens::Kill(*portrait);
    portrait->GetObject().SetActive(false);
  }
  if (auto* group = _nameTagGroup.Get()) {
    eng::Tweens::Kill(*group);
    group->GetObject().SetActive(false);
  }
}

void DialogPanelSimple::Describe(eng::TypeBuilder<DialogPanelSimple>& t) {
  t.Base<eng::Component>()
      .Field<&DialogPanelSimple::_dialog>("dialog", eng::Required)
      .Field<&DialogPanelSimple::_typeWriter>("typeWriter", eng::Required)
      .Field<&DialogPanelSimple::_channels>("channels")
      .Field<&DialogPanelSimple::_anchorContainer>("anchorContainer", eng::Required)
      .Field<&DialogPanelSimple::_tapArea>("tapArea");
}

void DialogPanelSimple::Awake() {
  // The handler captures this, so the connection is kept in a member and ends with the panel.
  if (auto* tap = _tapArea.Get()) _tapped = tap->clicked.Connect([this] { Proceed(); });
}

// Channels count from 1 and the vector from 0: with two channels, 1 and 2 give entries 0 and 1,
// while 0 and 3 throw.
DialogPanelSimpleChannel& DialogPanelSimple::Channel(int channel) const {
  if (channel < 1 || channel > static_cast<int>(_channels.size()))
    throw std::out_of_range(fmt::format("channel {} of a dialog with {}", channel, _channels.size()));
  return *_channels[static_cast<std::size_t>(channel - 1)];
}

std::string DialogPanelSimple::FigureAddress(CatType cat) {
  return "cats/" + CatTypeUtils::ToResourceKeyString(cat);
}

void DialogPanelSimple::SetCharacter(int channel, CatType cat) {
  Channel(channel).SetSpeaker(loc::TextForm(loc::TextMapper::Name(cat)), FigureAddress(cat));
}

// Switching on also turns the tap area off at once; PrintAsync then turns it on for each line.
void DialogPanelSimple::SetTapsOnlyWhilePrinting(bool on) {
  _tapsOnlyWhilePrinting = on;
  if (auto* tap = _tapArea.Get()) tap->GetObject().SetActive(!on);
}

void DialogPanelSimple::SetAnchor(const std::string& name) {
  eng::Object* anchor = _anchorContainer->Find(name);
  if (!anchor) throw std::out_of_range("dialog anchor: " + name);
  _dialog->SetParent(anchor);
  // The box keeps its local position when it changes parent, so it is zeroed to sit exactly on the
  // anchor.
  _dialog->GetTransform().SetLocalPosition({0, 0, 0});
}

void DialogPanelSimple::FocusChannel(int channel) {
  Channel(channel);  // an unknown channel is an error before anything changes
  for (std::size_t i = 0; i < _channels.size(); ++i)
    if (auto* c = _channels[i].Get()) c->Focus(static_cast<int>(i) + 1 == channel);
}

void DialogPanelSimple::Proceed() {
  if (auto* writer = _typeWriter.Get()) writer->Proceed();
}

void DialogPanelSimple::Cleanup() {
  if (auto* writer = _typeWriter.Get()) {
    writer->Cleanup();
    writer->GetObject().SetActive(false);
  }
  for (auto& channel : _channels)
    if (auto* c = channel.Get()) c->Cleanup();
  // Taps cover the whole screen again after any hide, so a lesson must ask for its tap mode anew
  // before its next dialog.
  SetTapsOnlyWhilePrinting(false);
  // Returns the box to the first anchor; with no anchors it stays where it is.
  const auto& anchors = _anchorContainer->Children();
  if (!anchors.empty()) {
    _dialog->SetParent(anchors.front().get());
    _dialog->GetTransform().SetLocalPosition({0, 0, 0});
  }
}

eng::Task<> DialogPanelSimple::ShowAsync() {
  GetObject().SetActive(true);
  co_return;
}

eng::Task<> DialogPanelSimple::HideAsync() {
  Cleanup();
  GetObject().SetActive(false);
  co_return;
}

void DialogPanelSimple::HideImmediate() {
  Cleanup();
  GetObject().SetActive(false);
}

eng::Task<> DialogPanelSimple::PrintAsync(int channel, std::string text, bool autoFinish, CancelToken ct) {
  // A line can be printed without ShowAsync before it, as the panel activates itself.
  if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
  FocusChannel(channel);
  TypeWriter& writer = *_typeWriter;
  writer.GetObject().SetActive(true);
  if (!_tapsOnlyWhilePrinting) {
    co_await writer.TypeTextAsync(std::move(text), autoFinish, ct);
    co_return;
  }
  eng::Ref<Clickable> tap = _tapArea;
  if (tap) tap->GetObject().SetActive(true);
  // Turns the tap area off when the coroutine ends, whether the line finished or threw. It
  // captures a copy of the reference and tests it again, since the object may be gone by then.
  eng::Scope off([tap] {
    if (tap) tap->GetObject().SetActive(false);
  });
  co_await writer.TypeTextAsync(std::move(text), autoFinish, ct);
}

// The channel is ignored because all speakers share one text box; names and portraits stay as they
// are.
void DialogPanelSimple::ClearText(int) {
  if (auto* writer = _typeWriter.Get()) writer->Cleanup();
}

// The co_return is not reached, but it makes this a coroutine, so the exception arises inside the
// task and not in a plain call.
eng::Task<int> DialogPanelSimple::ShowChoicesAsync(std::string, std::vector<std::string>, CancelToken) {
  throw std::logic_error("the simple dialog shows no choices");
  co_return 0;
}

}  // namespace zintra::scenario
