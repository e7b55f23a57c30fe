// Who asks for the bubbles, and what a tap on one leads to. The relationship daemon puts a gold heart
// over a cat that may reach its closest friendship; the chore daemon offers a chore over a random
// friend when the tower is shown again (never on its first showing); the tap handler runs the
// bubble's action. The mission bubbles come with the missions' own daemon.
#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/scope.h"
#include "engine/device/random.h"
#include "engine/scene/component.h"
#include "features/cat_bubble/cat_bubble_types.h"
#include "lib/core/time_values.h"
#include "modules/game_data/table_container.h"

namespace zintra {

class CatBubbleManager;
class InteriorTable;
class TowerActor;
class TransactionNotifier;
class UserData;

// What the chore and relationship bubbles start; their features bind them.
class IChoreRunner {
 public:
  virtual ~IChoreRunner() = default;
  virtual void RunAsync(CatType cat) = 0;
};
class ICatRelationshipMaxEventRunner {
 public:
  virtual ~ICatRelationshipMaxEventRunner() = default;
  virtual void RunAsync(CatType cat) = 0;
};

class CatRelationshipMaxBubbleDaemon {
 public:
  // Refreshes every owned cat at once, then follows interior purchases and friendships.
  CatRelationshipMaxBubbleDaemon(std::shared_ptr<UserData> data, std::shared_ptr<CatBubbleManager> bubbles,
                                 std::shared_ptr<TransactionNotifier> notifier,
                                 const InteriorTable* interiors);
  ~CatRelationshipMaxBubbleDaemon();
  CatRelationshipMaxBubbleDaemon(const CatRelationshipMaxBubbleDaemon&) = delete;
  CatRelationshipMaxBubbleDaemon& operator=(const CatRelationshipMaxBubbleDaemon&) = delete;

  void RefreshBubble(CatType cat);

 private:
  std::shared_ptr<UserData> _data;
  std::shared_ptr<CatBubbleManager> _bubbles;
  std::shared_ptr<TransactionNotifier> _notifier;
  const InteriorTable* _interiors;
};

class ChoreBubbleShowDaemon {
 public:
  ChoreBubbleShowDaemon(const TowerActor& tower, std::shared_ptr<CatBubbleManager> bubbles,
                        std::shared_ptr<UserData> data, eng::Random& random)
      : _tower(tower), _bubbles(std::move(bubbles)), _data(std::move(data)), _random(random) {}
  // Each time the tower shows; the first call only remembers it.
  void Activate(StandardTime now);

 private:
  eng::Ref<const TowerActor> _tower;
  std::shared_ptr<CatBubbleManager> _bubbles;
  std::shared_ptr<UserData> _data;
  eng::Random& _random;
  bool _activated = false;
};

// On the tower's in-world canvas: the daemons start with the scene, and the chore daemon hears each
// showing of the tower; taps on bubbles go to their runners.
class CatBubbleDelayedInitializer final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<CatBubbleDelayedInitializer>& t);
  void Init(const TowerActor& tower, std::shared_ptr<CatBubbleManager> bubbles, eng::Random& random);

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void HandleOnTapBubble(CatBubbleUsage usage, CatType cat);

  std::shared_ptr<UserData> _data;
  std::shared_ptr<TransactionNotifier> _notifier;
  std::shared_ptr<TableContainer> _tables;
  std::shared_ptr<IChoreRunner> _chores;
  std::shared_ptr<ICatRelationshipMaxEventRunner> _friendships;
  std::shared_ptr<CatBubbleManager> _bubbles;
  eng::Ref<const TowerActor> _tower;
  eng::Random* _random = nullptr;
  std::unique_ptr<CatRelationshipMaxBubbleDaemon> _relationship;
  std::unique_ptr<ChoreBubbleShowDaemon> _chore;
  eng::Scope _tap;
};

}  // namespace zintra
