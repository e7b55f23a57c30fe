// Small pieces that fit the shared screens to this regional edition, and its social sign-in, which
// reports the player signed in at once.
#pragma once
#include <string>

#include "engine/io/settings.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/task.h"
#include "lib/ui_canvas_kit/clickable.h"

namespace zintra {

// Moves its target up or down once, as the copy it sits on is made.
class AnchoredPositionYOffsetForChineseBuild final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<AnchoredPositionYOffsetForChineseBuild>& t);

 protected:
  void Awake() override;

 private:
  eng::Ref<eng::RectTransform> _target;
  int _offset = 0;
};

// What a phone of this edition never shows: its object goes as it is made.
class DestroySelfOnAndroidForChineseBuild final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<DestroySelfOnAndroidForChineseBuild>& t);

 protected:
  void Awake() override { GetObject().Destroy(); }
};

// A game-centre button of another edition: it does nothing here.
class GameCenterButtonForChineseBuild final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<GameCenterButtonForChineseBuild>& t);
};

// Opens the game's store page (settings.json "store.taptapUrl"; empty: nothing opens).
class TapTapButtonForChineseBuild final : public eng::Component {
 public:
  static constexpr const char* kUrlKey = "store.taptapUrl";
  static void Describe(eng::TypeBuilder<TapTapButtonForChineseBuild>& t);

 protected:
  void Awake() override;

 private:
  std::shared_ptr<eng::Settings> _settings;
  eng::Scope _clicked;
};

class ISocialPlatformManager {
 public:
  virtual ~ISocialPlatformManager() = default;
  virtual bool IsAuthenticated() const = 0;
  virtual bool IsAuthenticating() const = 0;
  virtual void Initialize() = 0;
  virtual eng::Task<bool> AuthenticateAsync(bool prompt) = 0;
};

// Signed in from the start; asking to sign in answers false at once, as there is nothing to do.
class SocialPlatformManagerDummy final : public ISocialPlatformManager {
 public:
  bool IsAuthenticated() const override { return true; }
  bool IsAuthenticating() const override { return false; }
  void Initialize() override {}
  eng::Task<bool> AuthenticateAsync(bool) override { co_return false; }
};

}  // namespace zintra
