// Keeps a rewarded video ready when the player is likely to want one (few pencils, or few hints
// after a puzzle this run), and guards the game while any ad plays: the sound is muted, input is
// locked, and each ad that ends well is counted in the player's statistics. What it reaches of the
// ads (the rewarded slot, the events around each ad, the mute) comes through the interface below;
// a scene without ads has no sentinel.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/scope.h"
#include "engine/tasks/task.h"

namespace zintra {

class InputLock;
class UserData;
struct SessionStore;

enum class PlayAdResult : int { Success = 0, Failed = 1, Cancelled = 2 };

class IAdServices {
 public:
  virtual ~IAdServices() = default;
  // The rewarded slot has no ad back end connected yet.
  virtual bool RewardedNoConnection() = 0;
  // A valid ad is loaded, or a load runs: nothing to ask for.
  virtual bool RewardedIsLoadRequired() = 0;
  virtual bool IsOnline() = 0;
  virtual void ReserveRewardedLoad() = 0;
  virtual void SetMutedByAds(bool muted) = 0;
  // Told before and after every ad the ad player plays; the scope ends the subscription.
  virtual eng::Scope Subscribe(std::function<void()> onBegin, std::function<void(PlayAdResult)> onEnd) = 0;
};

class AdSentinel : public std::enable_shared_from_this<AdSentinel> {
 public:
  static constexpr int kLowPencils = 3, kLowHints = 2;
  AdSentinel(std::shared_ptr<IAdServices> ads, std::shared_ptr<UserData> data,
             std::shared_ptr<SessionStore> session, std::shared_ptr<InputLock> inputLock);
  ~AdSentinel() { Dispose(); }
  // Starts the loading loop and listens to the ads.
  void Start();
  void Dispose();

 private:
  eng::Task<> LoopLoadRewardedVideoAsync();
  void OnBegin();
  void OnEnd(PlayAdResult result);
  bool Wanted() const;

  std::shared_ptr<IAdServices> _ads;
  std::shared_ptr<UserData> _data;
  std::shared_ptr<SessionStore> _session;
  std::shared_ptr<InputLock> _inputLock;
  eng::Scope _subscription;
  bool _disposed = false;
  int _playing = 0;
};

}  // namespace zintra
