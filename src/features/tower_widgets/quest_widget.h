// A quest cell of the HUD's left edge: the player's current quest of one line (the main line's
// missions, the next cat, totems and treasures; the premium cats' missions on the side line), with
// its icon and progress, and what a tap on it does. The progression feeds it through the line's
// quest provider; while nothing does, its slot stays hidden. It sits beside the cell's QuestCell,
// which draws what it is told.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/scope.h"
#include "engine/scene/component.h"
#include "modules/game_base/mission_key.h"

namespace zintra {

class QuestCell;
class TransactionNotifier;

enum class QuestLineType { Main = 0, Side = 1 };

// The current quest of a line, as the progression knows it; bound under "MainQuestProvider" and
// "SideQuestProvider".
class IQuestProvider {
 public:
  virtual ~IQuestProvider() = default;
  virtual bool TryGetCurrentQuest(QuestKey& quest) = 0;
  // A mission's count so far and its target; none for quests that have no count.
  virtual std::optional<std::pair<int, int>> Progress(const QuestKey& quest) = 0;
  // The cell was tapped: accept, inform, open the new cat or the totem or treasure.
  virtual void Act(const QuestKey& quest) = 0;
};

class QuestWidget final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<QuestWidget>& t);

  void Init(QuestLineType line, std::shared_ptr<IQuestProvider> provider);
  // Reads the line's quest again: shows it, or hides the slot when there is none.
  void UpdateQuest();
  void SetMessagePopBlock(bool blocked);
  bool MessagePopBlocked() const { return _popBlocked; }
  std::optional<QuestKey> Quest() const { return _quest; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  QuestCell* Cell();  // the cell beside it, bound on first use
  void Show(const QuestKey& quest);
  void OnAction();

  QuestLineType _line = QuestLineType::Main;
  std::shared_ptr<IQuestProvider> _provider;
  std::shared_ptr<TransactionNotifier> _notifier;
  eng::Ref<QuestCell> _cell;
  std::optional<QuestKey> _quest;
  bool _popBlocked = false;
  eng::Scope _click;
};

}  // namespace zintra
