// The publisher SDK's tip panel: a line the SDK tells the player (no video to watch just now), shown
// on a panel kept across scenes. The panel hides itself a moment later.
#pragma once
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/loop.h"

namespace eng {
class Templates;
class Text;
}  // namespace eng

namespace zintra {

// On the panel: switched off `afterSeconds` after it was switched on.
class HidePanel final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<HidePanel>& t);
  void DeActive();
  float afterSeconds = 2.0f;

 protected:
  void OnEnable() override;
};

// On the tip panel's root: shows a line on the panel.
class ToastMgr final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<ToastMgr>& t);
  // The panel comes up on the next frame, on the main loop, whoever asked.
  void Show(std::string message);

 private:
  eng::Routine ShowNextFrame();
  eng::Object* Panel() const;
  eng::Text* ToastText() const;
  std::string _panelPath = "Panel", _textPath = "Panel/Text";
  std::string _pending;
  bool _queued = false;
};

// The app's way to the tip panel, bound for every scene; the panel itself is made once, as the SDK
// starts, and lives for the rest of the run.
class SdkTipPanel {
 public:
  static constexpr std::string_view kAddress = "sdk/tip_panel";
  // Made once under the loop's persistent scene; later calls keep the first.
  void Instantiate(eng::Templates& templates, eng::Loop& loop);
  // Nothing is shown before the panel exists (the line is logged).
  void Show(std::string message);
  bool Exists() const { return static_cast<bool>(_toast); }

 private:
  eng::Ref<ToastMgr> _toast;
};

}  // namespace zintra
