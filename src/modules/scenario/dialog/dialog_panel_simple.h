// The simple dialog of tutorials and introductions: one text box with a typewriter, and speakers
// on channels, each with a name tag and a portrait: a cat is drawn from its own figure, sitting. The
// speaker of the line is bright, the others who spoke dimmed; one who has not spoken yet stays
// hidden. The box can be moved to a named anchor. A tap anywhere, or the back key, proceeds.
#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "lib/ui_canvas_kit/clips/ui_clip_player.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/game_base/cat_type.h"
#include "modules/game_ui_base/type_writer.h"
#include "modules/localization/localized_text.h"
#include "modules/scenario/command_control.h"

namespace zintra::scenario {

class DialogPanelSimpleChannel final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<DialogPanelSimpleChannel>& t);
  // Shows the speaker's name (and portrait) once the channel first speaks; a cat's figure address
  // makes the portrait that cat, sitting.
  void SetSpeaker(const loc::TextForm& name, const std::string& figure = {});
  void Focus(bool focused);
  void Cleanup();
  bool HasSpoken() const { return _hasFocused; }

 private:
  void Transition(eng::Color color, float nameAlpha);

  eng::Ref<eng::CanvasGroup> _nameTagGroup;
  eng::Ref<loc::LocalizedText> _nameText;
  eng::Ref<eng::Graphic> _portrait;  // optional
  eng::Ref<UIClipPlayer> _clip;      // optional: draws a cat into the portrait
  bool _hasFocused = false;
  bool _hasSpeaker = false;
};

class DialogPanelSimple final : public DialogPanelBase, public IBackKeyDelegate {
 public:
  static void Describe(eng::TypeBuilder<DialogPanelSimple>& t);
  static constexpr float kDimmed = 0.617f;

  void SetCharacter(int channel, CatType cat);
  // The cat figure a speaker's portrait is drawn from ("cats/00_Normal").
  static std::string FigureAddress(CatType cat);
  // Off (the default): the whole screen takes taps while the dialog is up. On: only while a line is
  // being printed, so that what lies under the dialog can be played between lines (a lesson).
  void SetTapsOnlyWhilePrinting(bool on);
  void SetAnchor(const std::string& name);
  void FocusChannel(int channel);
  void Proceed();
  bool Invoke() override {
    Proceed();
    return true;
  }

  void Cleanup() override;
  eng::Task<> ShowAsync() override;
  eng::Task<> HideAsync() override;
  void HideImmediate() override;
  eng::Task<> PrintAsync(int channel, std::string text, bool autoFinish, CancelToken ct) override;
  void ClearText(int channel) override;
  // The simple dialog has no choices: a branch shown in it fails the play.
  eng::Task<int> ShowChoicesAsync(std::string ask, std::vector<std::string> choices, CancelToken ct) override;

 protected:
  void Awake() override;

 private:
  DialogPanelSimpleChannel& Channel(int channel) const;

  eng::Ref<eng::Object> _dialog;
  eng::Ref<TypeWriter> _typeWriter;
  std::vector<eng::Ref<DialogPanelSimpleChannel>> _channels;
  eng::Ref<eng::Object> _anchorContainer;
  eng::Ref<Clickable> _tapArea;
  eng::Scope _tapped;
  bool _tapsOnlyWhilePrinting = false;
};

}  // namespace zintra::scenario
