// Tooltips: a small bubble with one line of text over what the player touched. It pops, stays a
// moment and goes by itself, or at once when tapped or when what it points at scrolls away. One
// tooltip at a time: the Tooltipper owns it, the Tooltip on its object animates it.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "modules/localization/localized_text.h"

namespace zintra {

struct TooltipSkin {
  float scale = 1;
  eng::Color textColor;
  static TooltipSkin Default() { return {1, eng::Color::Hex("#D68B4D")}; }
  static TooltipSkin InteriorCell() { return {0.9f, eng::Color::Hex("#ECA553")}; }
};

class ITooltipDelegate {
 public:
  virtual ~ITooltipDelegate() = default;
  virtual void OnLateUpdate() = 0;
  virtual void OnClose() = 0;
};

class Tooltip final : public eng::Component, public eng::ILateUpdate, public eng::IPointerClickHandler {
 public:
  static void Describe(eng::TypeBuilder<Tooltip>& t);
  static constexpr float kPop = 0.2f, kShown = 1.2f, kFade = 0.6f, kQuickClose = 0.15f;

  ITooltipDelegate* delegate = nullptr;

  void Fill(const loc::TextForm& message, const TooltipSkin& skin);
  void Pop() { Run(PopRoutine()); }
  void StopAnimation();
  void QuickClose();
  bool Closing() const { return _bg && !_bg->raycastTarget; }
  const loc::LocalizedText& Message() const { return *_message; }

  void OnPointerClick(eng::PointerEventData&) override { QuickClose(); }
  void LateUpdate(const eng::FrameTime&) override {
    if (delegate) delegate->OnLateUpdate();
  }

 protected:
  void OnDisable() override;

 private:
  eng::Routine PopRoutine();
  eng::Routine QuickCloseRoutine();
  void KillTweens();

  eng::Ref<eng::CanvasGroup> _uiGroup;
  eng::Ref<eng::Graphic> _bg;
  eng::Ref<loc::LocalizedText> _message;
  float _baseScale = 1;
  bool _animating = false;
};

class Tooltipper final : public ITooltipDelegate {
 public:
  static constexpr const char* kAddress = "Tooltip";
  enum class Axis : std::uint8_t { None = 0, X = 1, Y = 2 };

  static Tooltipper& Instance();
  // The app's templates the tooltip is made from; none once the app has ended.
  void SetTemplates(std::shared_ptr<eng::Templates> templates) { _templates = std::move(templates); }

  void Pop(const loc::TextForm& message, const TooltipSkin& skin, eng::Object& parent, eng::Object* anchor,
           float posY, bool playOpenSfx, Axis closeOnPositionChange = Axis::None);
  void CloseImmediate();
  void CloseImmediateOnParent(const eng::Object& parent);
  void CloseImmediateOnAnchor(const eng::Object& anchor);
  Tooltip* Current() const { return _instance.Get(); }

  void OnLateUpdate() override;
  void OnClose() override { CloseImmediate(); }

 private:
  float AxisValue() const;
  std::shared_ptr<eng::Templates> _templates;
  eng::Ref<Tooltip> _instance;
  eng::Ref<eng::Object> _anchor;
  float _posY = 0;
  Axis _closeOnPositionChange = Axis::None;
  float _closeReferencePosition = 0;
};

}  // namespace zintra
