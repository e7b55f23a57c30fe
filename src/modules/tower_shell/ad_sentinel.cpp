/*
 * Runs two independent parts from Start: a polling loop that reserves rewarded loads, and handlers
 * for the events around each ad. _playing counts the ads begun and not ended, so overlapping ads
 * keep the sound muted until the last one ends.
 */
#include "modules/tower_shell/ad_sentinel.h"

#include "engine/core/log.h"
#include "engine/tasks/scheduler.h"
#include "modules/framework/input_locks.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/save_flag.h"

namespace zintra {

AdSentinel::AdSentinel(std::shared_ptr<IAdServices> ads, std::shared_ptr<UserData> data,
                       std::shared_ptr<SessionStore> session, std::shared_ptr<InputLock> inputLock)
    : _ads(std::move(ads)),
      _data(std::move(data)),
      _session(std::move(session)),
      _inputLock(std::move(inputLock)) {}

void AdSentinel::Start() {
  (void)LoopLoadRewardedVideoAsync();
  _subscription = _ads->Subscribe([this] { OnBegin(); }, [this](PlayAdResult r) { OnEnd(r); });
}

// Also runs from the destructor; a second call finds _playing at zero and gives nothing back
// twice. Ads closed here count as cancelled, so they stay out of the statistics.
void AdSentinel::Dispose() {
  _disposed = true;
  _subscription.Release();
  // An ad still playing when the scene goes gives input and sound back.
  while (_playing > 0) OnEnd(PlayAdResult::Cancelled);
}

// The limits differ: 3 pencils still count as low, but hints must be under 2, and they matter only
// once a puzzle has been started in this session.
bool AdSentinel::Wanted() const {
  if (_data->PencilState.Count().GetValue() <= kLowPencils) return true;
  return _data->Wallet.HintItem() < kLowHints && _session->NonogramGameStartCount > 0;
}

eng::Task<> AdSentinel::LoopLoadRewardedVideoAsync() {
  while (_ads->RewardedNoConnection()) {
    if (_disposed) co_return;
    co_await eng::NextFrame();
  }
  while (!_disposed) {
    if (!_ads->RewardedIsLoadRequired()) {
      co_await eng::Delay(5);
    } else if (!_ads->IsOnline()) {
      co_await eng::Delay(1);
    } else {
      if (Wanted()) _ads->ReserveRewardedLoad();
      co_await eng::Delay(5);
    }
  }
}

void AdSentinel::OnBegin() {
  ++_playing;
  _ads->SetMutedByAds(true);
  _inputLock->Set();
}

void AdSentinel::OnEnd(PlayAdResult result) {
  if (_playing == 0) return;  // an end without its beginning
  --_playing;
  // Each end undoes its own beginning's lock, while the mute waits for the count to reach zero.
  _inputLock->Unset();
  if (_playing == 0) _ads->SetMutedByAds(false);
  // Counted outside a transaction: written with the next save of the state.
  if (result == PlayAdResult::Success) ++_data->Statistics.RewardedAdWatch;
}

}  // namespace zintra
