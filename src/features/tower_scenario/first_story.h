// The first cat's first story. A new player's tower holds Mochi with a first mission nobody has
// accepted yet: once the tower has opened and nothing else has the player's attention (no popup, no
// other flow holding the interruption lock), Mochi tells it in the zoom dialog, and the mission
// starts when the story ends, so it plays once.
#pragma once
#include <memory>

#include "engine/tasks/task.h"
#include "lib/container/kernel.h"
#include "lib/container/service_builder.h"

namespace zintra {

class UserData;
class Transactor;
class InterruptionLock;
class PopupStack;
class ILongtakeFlag;
namespace scenario {
class CatFixedScenarioAnchorCollection;
class ScenarioPlayer;
class ScenarioTexts;
}  // namespace scenario

class FirstStoryStarter final : public wirra::ITickable {
 public:
  FirstStoryStarter(std::shared_ptr<UserData> data, std::shared_ptr<Transactor> transactor,
                    std::shared_ptr<scenario::ScenarioPlayer> player,
                    std::shared_ptr<scenario::ScenarioTexts> texts,
                    std::shared_ptr<InterruptionLock> interruptions, std::shared_ptr<PopupStack> popups,
                    std::shared_ptr<ILongtakeFlag> longtake,
                    std::shared_ptr<scenario::CatFixedScenarioAnchorCollection> anchors);
  static void DescribeService(wirra::ServiceBuilder<FirstStoryStarter>& s);

  // Whether the player's first mission waits for its story: Mochi alone, and no mission begun.
  static bool ShouldPlay(const UserData& data);
  // Seconds after the tower opens: its camera walk from the roof and the HUD's fade are over by then.
  static constexpr double kAfterEnter = 3.0;

  void Tick() override;

 private:
  eng::Task<> RunAsync();

  std::shared_ptr<UserData> _data;
  std::shared_ptr<Transactor> _transactor;
  std::shared_ptr<scenario::ScenarioPlayer> _player;
  std::shared_ptr<scenario::ScenarioTexts> _texts;
  std::shared_ptr<InterruptionLock> _interruptions;
  std::shared_ptr<PopupStack> _popups;
  std::shared_ptr<ILongtakeFlag> _longtake;  // optional: the tower's take-over while the story plays
  std::shared_ptr<scenario::CatFixedScenarioAnchorCollection> _anchors;  // optional
  bool _looked = false;
};

}  // namespace zintra
