/*
 * Lets the player choose between two saves and gives the choice to whoever awaits the popup's
 * task. Clicks become event codes, and OnEvent moves the popup between an unselected state and a
 * selected one, where one cell shows its keep layer and the other its discard layer. No field
 * records the choice: confirming reads it back from the local cell's keep layer, so the two cells
 * must always change together.
 */
#include "app/cloud/conflict_popup.h"

#include "lib/core/time_values.h"
#include "modules/framework/exit_handler.h"
#include "modules/game_models/user_data.h"
#include "modules/localization/text_form.h"

namespace zintra {

// The references are all required because the methods below dereference them without a null check.
void ConflictCell::Describe(eng::TypeBuilder<ConflictCell>& t) {
  t.Base<eng::Component>()
      .Field<&ConflictCell::_collectedCatCount>("collectedCatCount", eng::Required)
      .Field<&ConflictCell::_completedMissionCount>("completedMissionCount", eng::Required)
      .Field<&ConflictCell::_lastSaveTime>("lastSaveTime", eng::Required)
      .Field<&ConflictCell::_selectButton>("selectButton", eng::Required)
      .Field<&ConflictCell::_keepLayer>("keepLayer", eng::Required)
      .Field<&ConflictCell::_discardLayer>("discardLayer", eng::Required);
}

void ConflictPopup::Describe(eng::TypeBuilder<ConflictPopup>& t) {
  t.Base<eng::Component>()
      .Field<&ConflictPopup::_descText>("descText", eng::Required)
      .Field<&ConflictPopup::_localUserDataCell>("localUserDataCell", eng::Required)
      .Field<&ConflictPopup::_remoteUserDataCell>("remoteUserDataCell", eng::Required)
      .Field<&ConflictPopup::_buttonGroup>("buttonGroup", eng::Required)
      .Field<&ConflictPopup::_reselectButton>("reselectButton", eng::Required)
      .Field<&ConflictPopup::_confirmButton>("confirmButton", eng::Required);
}

namespace {
// Constructing these two objects at static initialisation registers the types, so nothing has to
// call a registration function.
const eng::RegisterType<ConflictCell> cell;
const eng::RegisterType<ConflictPopup> popup;
}  // namespace

void ConflictCell::LoadCounts(const UserData& data) {
  _collectedCatCount->SetValue(std::to_string(data.CatRepo.Count()));
  _completedMissionCount->SetValue(std::to_string(data.MissionResult.TotalCompletedMissionCount()));
  // The day it was last saved, in the player's short date form; this device's too, so that the
  // two cards read alike.
  const auto day = GameDateV2::FromTime(data.SaveTimestamp).GetValue();
  _lastSaveTime->SetText(loc::TextForm::Build(loc::GlobalTextUsage::ShortDate, day));
}

void ConflictCell::LoadContentsAsLocalUserData(const UserData& data) {
  LoadCounts(data);
  HideLayers();
}

void ConflictCell::LoadContentsAsRemoteUserData(const UserData& data) {
  LoadCounts(data);
  HideLayers();
}

// The unselected look, and the only one with a select button: once either cell is picked, neither
// can be picked again until a reselect brings both back here.
void ConflictCell::HideLayers() {
  _keepLayer->SetActive(false);
  _discardLayer->SetActive(false);
  _selectButton->GetObject().SetActive(true);
}

void ConflictCell::ShowKeepLayer() {
  _keepLayer->SetActive(true);
  _discardLayer->SetActive(false);
  _selectButton->GetObject().SetActive(false);
}

void ConflictCell::ShowDiscardLayer() {
  _keepLayer->SetActive(false);
  _discardLayer->SetActive(true);
  _selectButton->GetObject().SetActive(false);
}

// This is the popup's record of the choice, so a change to when the keep layer is shown also
// changes the answer.
bool ConflictCell::IsShowingKeepLayer() const {
  return _keepLayer->ActiveSelf();
}

// The connections live in _clicks and end with the component. Each handler copies its code, since
// route's parameters are gone by the time a click comes.
void ConflictPopup::Awake() {
  auto route = [this](Clickable& button, EventCode code) {
    _clicks.push_back(button.clicked.Connect([this, code] { OnEvent(code); }));
  };
  route(_localUserDataCell->SelectButton(), SelectLocalUserData);
  route(_remoteUserDataCell->SelectButton(), SelectRemoteUserData);
  route(*_reselectButton, ClickReselect);
  route(*_confirmButton, ClickConfirm);
}

void ConflictPopup::FillContent(const UserData& local, const UserData& cloud) {
  _descText->SetText(loc::TK(loc::ConflictPopup::Desc_BeforeSelect));
  _localUserDataCell->LoadContentsAsLocalUserData(local);
  _remoteUserDataCell->LoadContentsAsRemoteUserData(cloud);
  // With the group hidden, confirm cannot be clicked before a cell is picked; without a pick the
  // answer would read as false.
  _buttonGroup->SetActive(false);
}

void ConflictPopup::OnEvent(std::uint32_t code) {
  switch (code) {
    case SelectLocalUserData:
    case SelectRemoteUserData: {
      // Picking the cloud's save makes local false: the remote cell shows keep, the local one
      // discard, and a later confirm answers false.
      const bool local = code == SelectLocalUserData;
      _descText->SetText(loc::TK(loc::ConflictPopup::Desc_AfterSelect));
      (local ? *_localUserDataCell : *_remoteUserDataCell).ShowKeepLayer();
      (local ? *_remoteUserDataCell : *_localUserDataCell).ShowDiscardLayer();
      _buttonGroup->SetActive(true);
      break;
    }
    // Back to the state FillContent left, without loading the counts again.
    case ClickReselect:
      _descText->SetText(loc::TK(loc::ConflictPopup::Desc_BeforeSelect));
      _localUserDataCell->HideLayers();
      _remoteUserDataCell->HideLayers();
      _buttonGroup->SetActive(false);
      break;
    case ClickConfirm:
      // The result must be set before the exit, because closing the popup disables it and
      // OnDisable cancels the task. Once the result is in, that cancel has no effect; in the other
      // order the player's answer would be lost.
      _tcs.TrySetResult(_localUserDataCell->IsShowingKeepLayer());
      ExitHandlerUtils::ExitNearest(GetObject());
      break;
    default:
      break;
  }
}

}  // namespace zintra
