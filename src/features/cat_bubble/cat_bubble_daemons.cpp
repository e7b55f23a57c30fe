/*
 * Turns game state into bubble reservations and bubble taps into runner calls. The initializer
 * must get its tower, manager and random source through Init before Start and OnEnable can do
 * their work. Start builds the relationship daemon, which checks all cats and then listens for
 * commands, and connects the tap signal; OnEnable wakes the chore daemon. Both daemons reserve
 * through the shared bubble manager, and a handled tap removes the reservation again.
 */
#include "features/cat_bubble/cat_bubble_daemons.h"

#include "engine/core/log.h"
#include "features/cat_bubble/cat_bubble_manager.h"
#include "features/world_objects/tower_actor.h"
#include "modules/game_base/config.h"
#include "modules/game_data/table_container.h"
#include "modules/game_models/command_payloads_more.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/transaction_notifier.h"

namespace zintra {

namespace {
const eng::RegisterType<CatBubbleDelayedInitializer> registered;
}

CatRelationshipMaxBubbleDaemon::CatRelationshipMaxBubbleDaemon(std::shared_ptr<UserData> data,
                                                               std::shared_ptr<CatBubbleManager> bubbles,
                                                               std::shared_ptr<TransactionNotifier> notifier,
                                                               const InteriorTable* interiors)
    : _data(std::move(data)),
      _bubbles(std::move(bubbles)),
      _notifier(std::move(notifier)),
      _interiors(interiors) {
  // Without data or bubbles nothing is subscribed; without a notifier only the first refresh
  // happens.
  if (!_data || !_bubbles) return;
  for (int i = 0; i < _data->CatRepo.Count(); ++i) RefreshBubble(_data->CatRepo[i].Type);
  if (!_notifier) return;
  _notifier->SubscribeCommand(this, CommandType::InteriorAdd, [this](const Command& c) {
    RefreshBubble(InteriorAddCommand::From(c).Key.Cat());
  });
  // Friendship or the last interior may come second, so both commands are followed. Lower
  // relationships are skipped because RefreshBubble would turn them down anyway.
  _notifier->SubscribeCommand(this, CommandType::CatAdvanceRelationship, [this](const Command& c) {
    const auto advance = CatAdvanceRelationshipCommand::From(c);
    if (advance.TargetRelationship == Relationship::Fourth) RefreshBubble(advance.Cat);
  });
}

// The subscribed callbacks hold a plain `this`, so they have to go before the daemon does.
CatRelationshipMaxBubbleDaemon::~CatRelationshipMaxBubbleDaemon() {
  if (!_notifier) return;
  _notifier->UnsubscribeCommand(this, CommandType::InteriorAdd);
  _notifier->UnsubscribeCommand(this, CommandType::CatAdvanceRelationship);
}

void CatRelationshipMaxBubbleDaemon::RefreshBubble(CatType cat) {
  const CatModel* model = _data->CatRepo.TryGet(cat);
  if (!model || model->Relationship != Relationship::Fourth || !_interiors) return;
  // With six interiors in the table, five owned ones stop here and the sixth goes on.
  if (model->Interiors.Count() < (*_interiors)[cat].Count()) return;
  // Asked for once: a second purchase after the last one does not ask again.
  if (_bubbles->NotReserved(cat, CatBubbleUsage::CatRelationshipMax))
    _bubbles->Reserve(cat, CatBubbleUsage::CatRelationshipMax);
}

void ChoreBubbleShowDaemon::Activate(StandardTime now) {
  if (!_activated) {
    _activated = true;  // the tower's first showing offers no chore
    return;
  }
  if (!_data || !_bubbles || !_tower) return;
  if (!_data->ChoreSchedule.IsAvailable(now)) return;
  const Pencil pencils = _data->PencilState.Count();
  // Chores are offered below the refill limit or from the upper bound on, not between. If the two
  // were 5 and 10, counts of 4 and 10 would pass and 5 to 9 would stop here.
  if (pencils >= Config::Pencil_RefillMax && pencils < Config::Chore_ShowBubble_PencilUpperBound) return;
  // One chore bubble at a time for the whole tower, whichever cat has it.
  if (_bubbles->AnyReserved(CatBubbleUsage::Chore)) return;
  const CatMask friends =
      CatRepoUtils::SelectCatsWithRelationshipAtLeast(_data->CatRepo, Relationship::First);
  CatType cats[CatTypeUtils::Count];
  int n = 0;
  friends.ForEach([&](CatType c) { cats[n++] = c; });
  if (n == 0) return;
  // The index must stay below n, so Range has to leave out its upper end; the n == 0 case has
  // already returned.
  const CatType cat = cats[_random.Range(0, n)];
  // The draw is not repeated: if the chosen cat has no box, this showing offers no chore.
  if (_tower->HasBox(cat)) _bubbles->Reserve(cat, CatBubbleUsage::Chore);
}

// Each dependency is optional, so the component can exist without it; the methods below test for
// null or pass the null on to daemons that do.
void CatBubbleDelayedInitializer::Describe(eng::TypeBuilder<CatBubbleDelayedInitializer>& t) {
  t.Base<eng::Component>()
      .InjectOptional<&CatBubbleDelayedInitializer::_data>("data")
      .InjectOptional<&CatBubbleDelayedInitializer::_notifier>("notifier")
      .InjectOptional<&CatBubbleDelayedInitializer::_chores>("chores")
      .InjectOptional<&CatBubbleDelayedInitializer::_friendships>("friendships")
      .InjectOptional<&CatBubbleDelayedInitializer::_tables>("tables");
}

// The random source is kept as a plain pointer and later by reference in the chore daemon, so it
// must outlive both.
void CatBubbleDelayedInitializer::Init(const TowerActor& tower, std::shared_ptr<CatBubbleManager> bubbles,
                                       eng::Random& random) {
  _tower = eng::Ref<const TowerActor>(tower);
  _bubbles = std::move(bubbles);
  _random = &random;
}

void CatBubbleDelayedInitializer::Start() {
  if (!_bubbles) return;
  // The daemon gets a bare pointer to the interior table. _tables keeps its container held, and
  // being declared before _relationship it is released after the daemon.
  _relationship = std::make_unique<CatRelationshipMaxBubbleDaemon>(
      _data, _bubbles, _notifier, _tables ? _tables->Interior.get() : nullptr);
  _tap = _bubbles->OnTap.Connect(
      [this](ICatBubble&, CatBubbleUsage usage, CatType cat) { HandleOnTapBubble(usage, cat); });
}

void CatBubbleDelayedInitializer::OnEnable() {
  if (!_bubbles || !_tower || !_random) return;
  // Built once and kept across enables, because the daemon remembers whether the first showing has
  // passed. A new one each time would never offer a chore.
  if (!_chore) _chore = std::make_unique<ChoreBubbleShowDaemon>(*_tower, _bubbles, _data, *_random);
  _chore->Activate(Chrono::Now());
}

// Usage and cat arrive by value, since Remove resets the manager's slot and despawns the tapped
// bubble. Without a runner the bubble stays reserved and can be tapped again.
void CatBubbleDelayedInitializer::HandleOnTapBubble(CatBubbleUsage usage, CatType cat) {
  switch (usage) {
    case CatBubbleUsage::CatRelationshipMax:
      if (!_friendships) {
        eng::LogWarning("[CatBubbleTapHandler] nothing runs the friendship event yet");
        return;
      }
      _friendships->RunAsync(cat);
      _bubbles->Remove(cat, usage);
      return;
    case CatBubbleUsage::Chore:
      if (!_chores) {
        eng::LogWarning("[CatBubbleTapHandler] nothing runs the chores yet");
        return;
      }
      _chores->RunAsync(cat);
      _bubbles->Remove(cat, usage);
      return;
    case CatBubbleUsage::MissionAccept:
    case CatBubbleUsage::MissionRequirement:
      return;  // the missions' own handler answers these
    default:
      eng::LogError("[CatBubbleTapHandler] a bubble without an action was tapped: {}", int(usage));
  }
}

}  // namespace zintra
