// The tower scene's root: the skin's sky behind, the lobby at the bottom, one floor box a cat of the
// player's stacked on it, the move-in box while a regular cat is still to come, and the skin's roof
// on top. The camera starts at the roof, where the title left it.
#pragma once
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/scope.h"
#include "engine/render/camera.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "features/cat_bubble/tower_bubbles.h"
#include "features/world_objects/tower_actor.h"
#include "features/world_objects/tower_box_factory.h"
#include "modules/camera_handlers/main_camera_handler.h"
#include "modules/game_base/tower_skin.h"

namespace wirra {
class Container;
}

namespace zintra {

class BgmPlayer;
class CameraOwnership;
class CatActorHideFlag;
class CatAnchorShuffleFlag;
class CameraScrollLockFlag;
class CatClipPlayers;
class ITowerCameraPlacement;
class TowerDimmedLayer;
class OwnedCats;
struct TowerSceneShell;
class TowerSkinCache;
class UserData;
class UserPref;

// Which floors the tower has, bottom up: the owned cats in display order, the move-in box's floor
// while a regular cat has not moved in, then the roof.
struct TowerPlan {
  std::vector<CatType> floors;
  bool moveInBox = false;
  int RoofFloor() const { return static_cast<int>(floors.size()) + (moveInBox ? 1 : 0); }
  static TowerPlan For(CatMask owned);
};

class TowerScreen final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<TowerScreen>& t);
  static TowerScreen& Show(wirra::Container& container, eng::Scene& scene);

  static constexpr float kCameraWalkTime = 1.7f, kWidgetFadeDelay = 1.5f;

  // The floor a cat's box stands on, -1 when it has none.
  int FloorOf(CatType cat) const;
  // True while the camera walks down from the roof as the tower opens.
  bool Walking() const { return _walking; }
  const std::vector<TowerBox>& Boxes() const { return _tower->Boxes(); }
  TowerActor& Actor() const { return *_tower; }
  const TowerBubbles& Bubbles() const { return _bubbles; }
  // The tower's own camera handler, the base of the camera's ownership stack.
  MainCameraHandler* MainCamera() const { return _mainCamera.get(); }
  float RoofWorldY() const { return _roofY; }
  eng::Object* Hud() const { return _hud.Get(); }
  // The player's skin; the day's for a value the game does not know.
  static TowerSkinKey SelectedSkin(const UserPref* pref);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // From above the roof down to the floor that matters now; touches and scrolling wait for it.
  eng::Routine PlayCameraWalk(float cameraY, float duration);
  // A tapped cat's cry and the hearts over it.
  void PlayCatTapped(eng::Object& cat);
  // The HUD over the tower, with the buttons the player has earned.
  void ShowHud(wirra::Container& container, eng::Scene& scene);
  // The sky and the dark layer stay with the camera, wherever its handlers took it.
  void FollowCamera();

  std::shared_ptr<eng::Loop> _loop;
  std::shared_ptr<eng::Templates> _templates;
  std::shared_ptr<eng::Camera> _worldCamera;
  std::shared_ptr<TowerSkinCache> _skins;
  std::shared_ptr<OwnedCats> _cats;
  std::shared_ptr<CatClipPlayers> _clipPlayers;
  std::shared_ptr<BgmPlayer> _music;
  std::shared_ptr<eng::Random> _random;
  std::shared_ptr<UserData> _userData;
  std::shared_ptr<TowerSceneShell> _shell;
  std::shared_ptr<ITowerCameraPlacement> _placement;
  std::shared_ptr<CameraScrollLockFlag> _scrollLock;
  std::shared_ptr<CameraOwnership> _ownership;
  std::shared_ptr<CatAnchorShuffleFlag> _anchorShuffleFlag;
  std::shared_ptr<CatActorHideFlag> _catHideFlag;
  std::shared_ptr<TowerDimmedLayer> _dimmed;
  bool _walking = false;
  eng::Ref<eng::Object> _hud;
  std::shared_ptr<UserPref> _userPref;
  std::shared_ptr<eng::Sound> _sound;
  eng::Ref<TowerActor> _tower;
  TowerBubbles _bubbles;
  float _roofY = 0;
  eng::Ref<eng::Object> _bg, _dim;
  eng::Ref<eng::Gesture> _drag;
  std::unique_ptr<MainCameraHandler> _mainCamera;
  eng::Scope _tick;
};

}  // namespace zintra
