// What a cat does for the player's eye and ear: its cry and the heart that rises over it. Both are
// loaded by address once and kept until the loader's installation ends; a load that fails fails the
// calls waiting on it, and the next call loads again.
#pragma once
#include <glm/glm.hpp>

#include "engine/audio/sound.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "lib/asset_loader/asset_handle.h"
#include "lib/asset_loader/asset_op.h"

namespace zintra {

struct CatFx {
  static constexpr const char* kQuorb = "Sfx_CatQuorb";
  static constexpr const char* kHeart = "Fx_Particle_Heart";
  static constexpr float kHeartLifetime = 5;

  // The cry now when it is loaded, else once its load arrives.
  static void PlayQuorb(eng::Sound& sound);
  static void PrewarmHeart();
  // The heart's template, loaded once.
  static eng::Task<vantor::AssetBytes> HeartAsync();
  // A heart at `position` (depth 0.5) under `parent`, gone after five seconds; still unless `play`.
  static eng::Task<eng::Object*> InstantiateHeartAsync(eng::Object& parent, glm::vec2 position, bool play);
  static void PlayHeartNormal(eng::Object& parent, glm::vec2 position);
  // One heart particle only.
  static void PlayHeartShort(eng::Object& parent, glm::vec2 position);

  static vantor::VantorAssetHandle<vantor::AssetBytes>& QuorbHandle();
  static vantor::VantorAssetHandle<vantor::AssetBytes>& HeartHandle();
  static void Clear();
};

}  // namespace zintra
