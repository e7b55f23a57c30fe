/*
 * Shows the current quest of one line in the neighbouring cell and passes taps back to the line's
 * provider. Init has to come before Start, because Start subscribes to the followed commands only
 * when a provider is set. From then on a followed command leads to UpdateQuest, which asks the
 * provider again and either hides the parent slot or redraws the cell.
 */
#include "features/tower_widgets/quest_widget.h"

#include "engine/scene/object.h"
#include "modules/game_services/transaction_notifier.h"
#include "modules/game_ui_base/small_widgets.h"

namespace zintra {

namespace {
const eng::RegisterType<QuestWidget> registered;

// The commands after which a line's quest may have changed.
constexpr CommandType kFollowed[] = {CommandType::MissionStart,
                                     CommandType::MissionComplete,
                                     CommandType::CatAdd,
                                     CommandType::TotemStateSetCatInProgress,
                                     CommandType::TotemStateChangeCatToHappy,
                                     CommandType::TreasureAdd};
}  // namespace

void QuestWidget::Describe(eng::TypeBuilder<QuestWidget>& t) {
  t.Base<eng::Component>().InjectOptional<&QuestWidget::_notifier>("notifier");
}

void QuestWidget::Init(QuestLineType line, std::shared_ptr<IQuestProvider> provider) {
  _line = line;
  _provider = std::move(provider);
}

// Finds the cell lazily, so callers may come before Start. A pop block requested earlier is kept
// in _popBlocked and handed over at binding, and the click is connected just once.
QuestCell* QuestWidget::Cell() {
  if (!_cell)
    if (auto* cell = GetObject().Get<QuestCell>()) {
      _cell = eng::Ref<QuestCell>(cell);
      cell->SetMessagePopBlock(_popBlocked);
      _click = cell->OnClickActionButton.Connect([this] { OnAction(); });
    }
  return _cell.Get();
}

void QuestWidget::Start() {
  Cell();
  if (_notifier && _provider)
    for (CommandType type : kFollowed)
      _notifier->SubscribeCommand(this, type, [this](const Command&) { UpdateQuest(); });
  UpdateQuest();
}

// Subscriptions last from Start to here rather than following enable and disable: UpdateQuest
// turns off the parent slot, and a later command must still be able to bring it back.
void QuestWidget::OnDestroy() {
  if (_notifier && _provider)
    for (CommandType type : kFollowed) _notifier->UnsubscribeCommand(this, type);
}

void QuestWidget::UpdateQuest() {
  eng::Object* slot = GetObject().Parent();
  QuestKey quest;
  if (!_provider || !_provider->TryGetCurrentQuest(quest)) {
    _quest.reset();
    if (slot) slot->SetActive(false);
    return;
  }
  if (slot) slot->SetActive(true);
  Show(quest);
}

void QuestWidget::Show(const QuestKey& quest) {
  // Stored before the cell is looked up, so Quest() and OnAction know the quest even if no cell is
  // found.
  _quest = quest;
  QuestCell* cell = Cell();
  if (!cell) return;
  switch (quest.Type) {
    case QuestType::MissionAccept:
      cell->ShowMissionAccept();
      break;
    case QuestType::MissionComplete:
      cell->ShowMission();
      break;
    case QuestType::NewCat:
      cell->ShowNewCat();
      break;
    case QuestType::Totem:
      cell->ShowTotem();
      break;
    case QuestType::Treasure:
      cell->ShowTreasure();
      break;
  }
  const auto progress = _provider->Progress(quest);
  if (progress)
    cell->SetProgressText(std::to_string(progress->first) + " / " + std::to_string(progress->second));
  // The badge needs a count that has reached its target: 3 of 5 leaves it off, 5 of 5 turns it on,
  // and a quest without a count has none.
  cell->SetFulfillBadgeActive(progress && progress->first >= progress->second);
}

void QuestWidget::SetMessagePopBlock(bool blocked) {
  _popBlocked = blocked;
  if (QuestCell* cell = Cell()) cell->SetMessagePopBlock(blocked);
}

void QuestWidget::OnAction() {
  if (_provider && _quest) _provider->Act(*_quest);
}

}  // namespace zintra
