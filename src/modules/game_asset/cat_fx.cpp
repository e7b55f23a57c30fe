/*
 * Loads the cat's cry and heart through two shared handles and starts them on demand. Both paths
 * prewarm the handle before taking its operation, so there is a load to wait on. The cry plays
 * from a completion callback, while the heart is a coroutine that waits for the template, builds
 * it under the parent and sets a timer to destroy it.
 */
#include "modules/game_asset/cat_fx.h"

#include "engine/core/address_uses.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task_source.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "lib/asset_loader/asset_task.h"

namespace zintra {
namespace {

const eng::UsesAddresses uses("cat effects",
                              [] { return std::vector<std::string>{CatFx::kQuorb, CatFx::kHeart}; });

// Bytes already at hand come back as a finished task; otherwise the task follows the load in
// flight.
eng::Task<vantor::AssetBytes> LoadedOnce(vantor::VantorAssetHandle<vantor::AssetBytes>& handle) {
  handle.Prewarm();
  auto op = handle.Op();
  vantor::AssetBytes bytes;
  if (op->TryGetResult(bytes)) {
    eng::TaskSource<vantor::AssetBytes> done;
    done.TrySetResult(bytes);
    return done.GetTask();
  }
  return vantor::ToTask(op);  // a failure fails this task; the handle drops it at its next use
}

}  // namespace

vantor::VantorAssetHandle<vantor::AssetBytes>& CatFx::QuorbHandle() {
  static vantor::VantorAssetHandle<vantor::AssetBytes> handle(kQuorb);
  return handle;
}

vantor::VantorAssetHandle<vantor::AssetBytes>& CatFx::HeartHandle() {
  static vantor::VantorAssetHandle<vantor::AssetBytes> handle(kHeart);
  return handle;
}

void CatFx::PlayQuorb(eng::Sound& sound) {
  auto op = (QuorbHandle().Prewarm(), QuorbHandle().Op());
  // The callback holds a plain reference, so `sound` must live until the load has ended.
  op->AddOnComplete([&sound](vantor::AssetOpBase& done) {
    if (done.Failed()) return eng::LogWarning("the cat's cry cannot be loaded: {}", done.ToString());
    sound.PlayEffect(kQuorb);
  });
}

void CatFx::PrewarmHeart() {
  HeartHandle().Prewarm();
}

eng::Task<vantor::AssetBytes> CatFx::HeartAsync() {
  return LoadedOnce(HeartHandle());
}

eng::Task<eng::Object*> CatFx::InstantiateHeartAsync(eng::Object& parent, glm::vec2 position, bool play) {
  eng::Ref<eng::Object> under(parent);
  vantor::AssetBytes heart = co_await HeartAsync();
  // The parent can be destroyed while the template loads, so it is held by a Ref and tested after
  // the wait; the caller then gets null.
  if (!under) co_return nullptr;
  auto& fx = eng::Place(eng::Templates::BuildFrom(heart.bytes, kHeart), &*under, nullptr, {},
                        eng::Activation::Active);
  fx.GetTransform().SetLocalPosition({position.x, position.y, 0.5f});
  eng::Ref<eng::Object> gone(fx);
  // The heart may have gone before its five seconds are up, so the timer reaches it through a Ref
  // and checks that first.
  eng::Tweens::Interval(kHeartLifetime).SetTarget(fx).OnComplete([gone] {
    if (gone) gone->Destroy();
  });
  if (auto* particles = fx.Get<eng::ParticleSystem>()) {
    if (play)
      particles->Play();
    else
      particles->Stop(true, true);
  }
  co_return &fx;
}

void CatFx::PlayHeartNormal(eng::Object& parent, glm::vec2 position) {
  eng::Forget(InstantiateHeartAsync(parent, position, true));
}

void CatFx::PlayHeartShort(eng::Object& parent, glm::vec2 position) {
  // The lambda captures nothing and takes the task by value, so its coroutine can go on after this
  // function returns. The heart comes back stopped, and Emit(1) then gives it a single particle; a
  // null heart or one without a particle system is passed over.
  auto shortHeart = [](eng::Task<eng::Object*> heart) -> eng::Task<> {
    eng::Object* fx = co_await heart;
    if (auto* particles = fx ? fx->Get<eng::ParticleSystem>() : nullptr) particles->Emit(1);
  };
  eng::Forget(shortHeart(InstantiateHeartAsync(parent, position, false)));
}

void CatFx::Clear() {
  QuorbHandle().Reset();
  HeartHandle().Reset();
}

}  // namespace zintra
