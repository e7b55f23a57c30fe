// What a board skin adds to a level beyond its colours and background: the particles that three skins
// let fall from every filled cell, the cherry tree that shakes when tapped, and the two companions of
// the skin button (its "new" badge, and the rule that hides it until the player has come some way).
#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scope.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/templates/templates.h"
#include "engine/ui/event_handlers.h"
#include "features/nonogram_game/model/cell_types.h"
#include "modules/game_base/nonogram_keys.h"

namespace zintra {
class UserData;
class UserPref;
}  // namespace zintra

namespace zintra::nonogram {

class NonogramGameContext;

// The skins whose filled cells let something fall, how many particles a cell lets go and how often.
struct NonogramSkinFillEffect {
  NonogramSkinKey skin;
  const char* address;
  std::vector<int> counts, weights;
  static const NonogramSkinFillEffect* For(NonogramSkinKey skin);
  static std::span<const NonogramSkinFillEffect> All();
};

class NonogramSkinFillEffectController final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<NonogramSkinFillEffectController>& t);
  // Adds the skin's effect to the level when its skin has one; the effect draws under `effectRoot`, a
  // layer in board units (a cell is 100 across).
  static NonogramSkinFillEffectController* AddControllerIfNecessary(NonogramGameContext& context,
                                                                    eng::Object& effectRoot);
  void Init(NonogramGameContext& context, eng::Object& effectRoot, const NonogramSkinFillEffect& effect);
  void HandleAfterFillCell(Coord coord);
  eng::ParticleSystem* Particles() const { return _particleSystem.Get(); }
  int LastEmitted() const { return _lastEmitted; }

 private:
  eng::Ref<eng::ParticleSystem> _particleSystem;
  std::vector<int> _emitCount, _emitWeights;
  glm::vec2 _originalShapePosition{0, 0};
  eng::Scope _subscription;
  int _lastEmitted = 0;
};

// A tree of a skin's background that shakes and lets petals go when tapped.
class TreeActor final : public eng::Component, public eng::IPointerClickHandler {
 public:
  static void Describe(eng::TypeBuilder<TreeActor>& t);
  void OnPointerClick(eng::PointerEventData& data) override;

 private:
  int _emitCountMin = 4, _emitCountMax = 9;
  eng::Ref<eng::Object> _crown;
  eng::Ref<eng::ParticleSystem> _particleSystem;
};

// The skin button's rules.
struct NonogramSkinButtonRules {
  static constexpr int kUnlockCatCount = 3;
  static bool IsSkinUnlocked(int catCount, int skinCount) {
    return catCount >= kUnlockCatCount || skinCount > 1;
  }
  // The badge shows while the night skin, every player's first gift, is not owned, or while any skin
  // is marked new.
  static bool ShouldShowBadge(bool ownsSkyNight, int newSkinBits) {
    return !ownsSkyNight || newSkinBits != 0;
  }
};

class NonogramSkinBadgeController final : public eng::Component, public eng::IUpdate {
 public:
  static void Describe(eng::TypeBuilder<NonogramSkinBadgeController>& t);
  void Update(const eng::FrameTime& time) override;

 protected:
  void Awake() override { Refresh(); }

 private:
  void Refresh();
  eng::Ref<eng::Object> _badge;
  std::shared_ptr<UserData> _userData;
  std::shared_ptr<UserPref> _userPref;
  bool _done = false;
};

class NonogramSkinButtonHider final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<NonogramSkinButtonHider>& t);

 protected:
  void Awake() override;

 private:
  std::shared_ptr<UserData> _userData;
};

}  // namespace zintra::nonogram
