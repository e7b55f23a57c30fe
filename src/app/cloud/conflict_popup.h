// The question of a save conflict: this device's state and the cloud's side by side, each with its
// cats and finished requests (the cloud's with the day it was saved). The player picks one, may pick
// again, and confirms; the answer is true when this device's state is kept. A popup closed without a
// confirmed answer ends its task cancelled, and the save system asks again.
#pragma once
#include <memory>

#include "engine/tasks/task_source.h"
#include "engine/text/text.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/localization/localized_text.h"

namespace zintra {

class UserData;

class ConflictCell final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<ConflictCell>& t);
  void LoadContentsAsLocalUserData(const UserData& data);
  void LoadContentsAsRemoteUserData(const UserData& data);
  void ShowKeepLayer();
  void ShowDiscardLayer();
  void HideLayers();
  bool IsShowingKeepLayer() const;
  Clickable& SelectButton() const { return *_selectButton; }

 private:
  void LoadCounts(const UserData& data);
  eng::Ref<eng::Text> _collectedCatCount, _completedMissionCount;
  eng::Ref<loc::LocalizedText> _lastSaveTime;
  eng::Ref<Clickable> _selectButton;
  eng::Ref<eng::Object> _keepLayer, _discardLayer;
};

class ConflictPopup final : public eng::Component {
 public:
  enum EventCode : std::uint32_t {
    SelectLocalUserData = 463786057u,
    SelectRemoteUserData = 2623364968u,
    ClickReselect = 3948002475u,
    ClickConfirm = 605571664u,
  };
  static void Describe(eng::TypeBuilder<ConflictPopup>& t);
  void FillContent(const UserData& local, const UserData& cloud);
  eng::Task<bool> Task() const { return _tcs.GetTask(); }
  void OnEvent(std::uint32_t code);

 protected:
  void Awake() override;
  void OnDestroy() override { _tcs.TryCancel(); }
  void OnDisable() override { _tcs.TryCancel(); }

 private:
  eng::Ref<loc::LocalizedText> _descText;
  eng::Ref<ConflictCell> _localUserDataCell, _remoteUserDataCell;
  eng::Ref<eng::Object> _buttonGroup;
  eng::Ref<Clickable> _reselectButton, _confirmButton;
  eng::TaskSource<bool> _tcs;
  std::vector<eng::Scope> _clicks;
};

}  // namespace zintra
