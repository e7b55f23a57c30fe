// The cat zoom dialog: a cream panel at the foot of the screen under a ribbon in the speaking cat's
// colours, one text box a speaker (channel 1 the cat, channel 2 whoever answers), a choice selector,
// and anchors where characters step in. A timeline brings it in (its "Entered" marker ends the show)
// and takes it out from its "Exit" label. A tap anywhere, or the back key, proceeds.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/director.h"
#include "engine/core/ref.h"
#include "engine/tasks/task_source.h"
#include "engine/ui/sprite_image.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/game_data/cat_tables.h"
#include "modules/game_ui_base/type_writer.h"
#include "modules/localization/localized_text.h"
#include "modules/localization/text_scalers.h"
#include "modules/scenario/command_control.h"

namespace zintra::scenario {

class DialogPanelZoomChannel final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<DialogPanelZoomChannel>& t);
  int Id() const { return _id; }
  eng::Task<> SayAsync(std::string text, bool autoFinish, CancelToken ct);
  void Cleanup();
  void Proceed();

 private:
  int _id = 0;
  eng::Ref<eng::Object> _textContainer;  // optional: shown while the channel speaks
  eng::Ref<TypeWriter> _typeWriter;
  float _delayBeforeTyping = 0;
};

class ChoiceSelector final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<ChoiceSelector>& t);
  // The buttons appear 0.3 s apart and take taps 0.3 s after the last; the task gives the index.
  eng::Task<int> PromptChoicesAsync(std::string question, std::vector<std::string> choices, CancelToken ct);
  void HandleChoice(std::size_t index);
  void DeactivateAll();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Ref<loc::LocalizedText> _questionText;
  std::vector<eng::Ref<Clickable>> _choices;
  std::unique_ptr<eng::TaskSource<int>> _choiceTcs;
  std::vector<eng::Scope> _clicks;
};

class DialogPanelZoom final : public DialogPanelBase,
                              public IDialogPanelCharacter,
                              public IBackKeyDelegate,
                              public eng::INotificationReceiver {
 public:
  static void Describe(eng::TypeBuilder<DialogPanelZoom>& t);

  void Cleanup() override;
  eng::Task<> ShowAsync() override;
  eng::Task<> HideAsync() override;
  void HideImmediate() override;
  eng::Task<> PrintAsync(int channel, std::string text, bool autoFinish, CancelToken ct) override;
  void ClearText(int channel) override;
  eng::Task<int> ShowChoicesAsync(std::string ask, std::vector<std::string> choices, CancelToken ct) override;

  void Enter(const std::string& key, const eng::Object& original, const std::string& anchor,
             glm::vec2 offset) override;
  void Exit(const std::string& key) override;

  DialogPanelZoomChannel& GetChannel(int id) const;
  void SetTitleRibbon(const loc::TextForm& title, const CatColorScheme& colors);
  void Proceed();
  bool Invoke() override {
    Proceed();
    return true;
  }
  void OnNotify(eng::Director& origin, const eng::TimelineMarker& marker) override;

  // The scale of a character: wider than 9:16 stays 1, narrower grows up to 1.3.
  static float CharacterScale(glm::vec2 panelSize);

 protected:
  void Awake() override;

 private:
  eng::Ref<eng::Director> _director;
  std::vector<eng::Ref<DialogPanelZoomChannel>> _channels;
  eng::Ref<ChoiceSelector> _choiceSelector;
  eng::Ref<loc::LocalizedText> _titleText;
  eng::Ref<eng::SpriteImage> _ribbonFront, _ribbonBack;
  std::vector<eng::Ref<eng::Object>> _characterAnchors;
  eng::Ref<loc::TextScaler2> _channel2TextScaler;  // optional
  eng::Ref<Clickable> _tapArea;
  std::unique_ptr<eng::TaskSource<>> _enterCompleteTCS;
  DialogPanelZoomChannel* _lastChannel = nullptr;
  eng::Scope _tapped;
};

}  // namespace zintra::scenario
