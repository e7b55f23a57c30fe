/*
 * Adds a skin's falling particles to a level, shakes a tapped tree, and shows or hides the skin
 * button and its badge. For the particles, the level's skin picks a row of a fixed table, Init
 * builds that row's effect under the given layer, and each AfterFillCell event then moves the
 * emitter to the cell and lets a weighted number of particles go. The badge checks its rule again
 * on every update until the rule first fails, while the button's rule is checked only on Awake.
 */
#include "features/nonogram_game/skins/skin_controllers.h"

#include "engine/audio/sound.h"
#include "engine/core/address_uses.h"
#include "engine/core/log.h"
#include "engine/device/random.h"
#include "engine/tween/tweens.h"
#include "features/nonogram_game/level/nonogram_game_context.h"
#include "lib/core/sampler.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/user_pref.h"

namespace zintra::nonogram {

namespace {

const eng::RegisterType<NonogramSkinFillEffectController> fillEffect;
const eng::RegisterType<TreeActor> tree;
const eng::RegisterType<NonogramSkinBadgeController> badge;
const eng::RegisterType<NonogramSkinButtonHider> hider;

// Counts and weights pair up by position, so both lists of a row need the same length. For
// SnowTown the weights add up to 16, so 4 particles come in 8 cases of 16 and 8 particles in 1 of
// 16.
const NonogramSkinFillEffect kFillEffects[] = {
    {NonogramSkinKey::CherryBlossom, "NonogramSkin_CherryBlossom_FillEffect", {1, 2, 3}, {4, 4, 1}},
    {NonogramSkinKey::SnowTown, "NonogramSkin_SnowTown_FillEffect", {4, 5, 6, 7, 8}, {8, 4, 2, 1, 1}},
    {NonogramSkinKey::FlowerParty, "NonogramSkin_FlowerParty_FillEffect", {1, 2, 3}, {4, 4, 1}},
};

// The addresses are gathered from the table itself, so a new row is declared here without a second
// edit.
const eng::UsesAddresses uses("the board skins' effects", [] {
  std::vector<std::string> out;
  for (const auto& e : kFillEffects) out.emplace_back(e.address);
  return out;
});

constexpr float kCell = 100;  // board units a cell

}  // namespace

std::span<const NonogramSkinFillEffect> NonogramSkinFillEffect::All() {
  return kFillEffects;
}

// The result points into the static table and stays valid; null means the skin has no fill effect.
const NonogramSkinFillEffect* NonogramSkinFillEffect::For(NonogramSkinKey skin) {
  for (const auto& e : kFillEffects)
    if (e.skin == skin) return &e;
  return nullptr;
}

void NonogramSkinFillEffectController::Describe(eng::TypeBuilder<NonogramSkinFillEffectController>& t) {
  t.Base<eng::Component>();
}

// Null means only that the skin has no effect. When building the effect fails, the controller is
// still added and returned, with no particle system in it.
NonogramSkinFillEffectController* NonogramSkinFillEffectController::AddControllerIfNecessary(
    NonogramGameContext& context, eng::Object& effectRoot) {
  const auto* effect = NonogramSkinFillEffect::For(context.skin);
  if (!effect) return nullptr;
  auto& controller = context.GetObject().Add<NonogramSkinFillEffectController>();
  controller.Init(context, effectRoot, *effect);
  return &controller;
}

void NonogramSkinFillEffectController::Init(NonogramGameContext& context, eng::Object& effectRoot,
                                            const NonogramSkinFillEffect& effect) {
  _emitCount = effect.counts;
  _emitWeights = effect.weights;
  // Connected before the effect is built, so fills are heard even when there is none; the handler
  // then just leaves the emitted count at 0.
  _subscription = context.eventBus.AfterFillCell.Connect([this](Coord c) { HandleAfterFillCell(c); });
  if (!context.services.templates) return;
  try {
    auto tree = context.services.templates->Build(effect.address, /*underRect=*/false);
    auto* system = tree->Get<eng::ParticleSystem>();
    if (!system) throw std::runtime_error(std::string(effect.address) + " has no ParticleSystem");
    // The effect measures a cell a unit; its origin sits on the centre of cell (0, 0).
    tree->GetTransform().SetLocalPosition({kCell / 2, kCell / 2, 0});
    tree->GetTransform().SetLocalScale({kCell, kCell, 1});
    _particleSystem = eng::Ref<eng::ParticleSystem>(*system);
    // The reference and the authored offset are taken before the tree is moved into the scene, and
    // every later emission starts from this offset.
    _originalShapePosition = system->Shape().offset;
    eng::Place(std::move(tree), &effectRoot, nullptr, {}, eng::Activation::Active);
  } catch (const std::exception& e) {
    // The level plays on without the effect.
    eng::LogError("NonogramSkinFillEffectController: {}", e.what());
  }
}

void NonogramSkinFillEffectController::HandleAfterFillCell(Coord coord) {
  // Cleared first, so LastEmitted reports 0 for a fill that let nothing go instead of the number
  // from an earlier cell.
  _lastEmitted = 0;
  if (!_particleSystem) return;
  const int n = _emitCount[static_cast<std::size_t>(Sampler::FromWeights(_emitWeights))];
  if (n == 0) return;
  auto& shape = _particleSystem->Shape();
  // Added to the authored offset, not to the current one, or the shifts would pile up from cell to
  // cell. With an authored offset of 0, cell (2, 3) lands at 50 + 200 and 50 + 300 board units,
  // which is its centre.
  shape.offset = _originalShapePosition + glm::vec2(coord.x, coord.y);
  _particleSystem->Emit(n);
  _lastEmitted = n;
}

void TreeActor::Describe(eng::TypeBuilder<TreeActor>& t) {
  t.Base<eng::Component>()
      .Field<&TreeActor::_emitCountMin>("emitCountMin")
      .Field<&TreeActor::_emitCountMax>("emitCountMax")
      .Field<&TreeActor::_crown>("crown")
      .Field<&TreeActor::_particleSystem>("particleSystem");
}

void TreeActor::OnPointerClick(eng::PointerEventData&) {
  if (auto* sound = eng::SharedSound()) sound->PlayEffect("Sfx_NonogramSkin_CherryBlossom_Bush");
  // The shake: the crown sways about its foot and settles.
  if (_crown) {
    // A tap during a shake stops the running one and sets the crown upright (the identity
    // rotation) first, so quick taps can't leave it tilted.
    eng::Tweens::Kill(_crown->GetTransform());
    _crown->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    eng::Tweens::PunchRotationZ(_crown->GetTransform(), 7, 0.6f, 6);
  }
  // An empty or reversed range lets no petals go; equal bounds count as empty.
  if (_particleSystem && _emitCountMax > _emitCountMin)
    _particleSystem->Emit(eng::GlobalRandom().Range(_emitCountMin, _emitCountMax));
}

void NonogramSkinBadgeController::Describe(eng::TypeBuilder<NonogramSkinBadgeController>& t) {
  t.Base<eng::Component>()
      .Field<&NonogramSkinBadgeController::_badge>("badge", eng::Required)
      .Inject<&NonogramSkinBadgeController::_userData>("userData")
      .Inject<&NonogramSkinBadgeController::_userPref>("userPref");
}

void NonogramSkinBadgeController::Update(const eng::FrameTime&) {
  Refresh();
}

void NonogramSkinBadgeController::Refresh() {
  // Keeps a later call from repeating the removal once the rule has failed.
  if (_done) return;
  const bool show = NonogramSkinButtonRules::ShouldShowBadge(
      _userData->NonogramSkinInven.Has(static_cast<int>(NonogramSkinKey::SkyNight)),
      _userPref->NonogramSkinNotiBadgeState.Get());
  _badge->SetActive(show);
  if (!show) {
    // Gone for this screen's life.
    _done = true;
    Destroy();
  }
}

void NonogramSkinButtonHider::Describe(eng::TypeBuilder<NonogramSkinButtonHider>& t) {
  t.Base<eng::Component>().Inject<&NonogramSkinButtonHider::_userData>("userData");
}

void NonogramSkinButtonHider::Awake() {
  // Three cats or two skins are enough: 2 cats with 1 skin hides the button, 2 cats with 2 skins
  // keeps it. This code only ever hides the object and doesn't show it again.
  if (!NonogramSkinButtonRules::IsSkinUnlocked(_userData->CatRepo.Count(),
                                               _userData->NonogramSkinInven.Count()))
    GetObject().SetActive(false);
}

}  // namespace zintra::nonogram
