// Popups opened over the world and the activities. Each popup sits in a container of its own under
// the stack's root: child 0 is its touch block, child 1 the popup. The container holds the popup's
// back-key receiver and makes sure the popup closes through the exit protocol; once the popup is
// gone, the container gives everything back and leaves the root. The stack keeps no list: the
// containers are the root's children in opening order. Containers that left are parked, inactive,
// and the next popup takes one of them instead of a new copy.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/templates/templates.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/framework/exit_handler.h"
#include "modules/framework/screen_builder.h"

namespace zintra {

struct PopupConfig {
  int sortingOrder = -1;  // -1 keeps the container canvas's own order
  bool isTouchBlockVisible = true;
  bool exitOnBackKey = true;
  static constexpr PopupConfig Default() { return {}; }
};

class PopupConfigProvider final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<PopupConfigProvider>& t);
  PopupConfig Get() const { return {_sortingOrder, _isTouchBlockVisible, _exitOnBackKey}; }

 private:
  int _sortingOrder = -1;
  bool _isTouchBlockVisible = true;
  bool _exitOnBackKey = true;
};

// Added to every stacked popup: releases its container as its exit begins.
class PopupExitObserver final : public eng::Component, public IExitObserver {
 public:
  static void Describe(eng::TypeBuilder<PopupExitObserver>& t);
  void Before(eng::Object& target) override;
};

class PopupStack {
 public:
  static constexpr const char* kContainerAddress = "PopupContainer";

  PopupStack(eng::Object& root, std::shared_ptr<BackKeyDispatcher> backKeyDispatcher, ScreenBuilder build);

  // An inactive, empty container, the root's last child: a parked one, or a new copy.
  eng::Object& PreparePopupContainer();
  // Wires a popup that already sits in the container; it does not activate the popup itself.
  void ActivatePopup(eng::Object& popup, eng::Object& container);
  // Stacks an object made elsewhere, and shows it.
  void Open(eng::Object& popup);

  // The newest open popup carrying a T, or with that name; containers whose popup has gone are skipped.
  template <typename T>
  eng::Object* FindOpenedByType() const {
    return FindOpened([](eng::Object& p) { return p.Get<T>() != nullptr; });
  }
  eng::Object* FindOpenedByName(std::string_view name) const;
  std::size_t OpenedCount() const;
  eng::Object& Root() const { return *_root; }
  const ScreenBuilder& Builder() const { return _build; }
  // Containers made so far, and those parked now.
  std::size_t ContainersMade() const { return _containers->made; }
  std::size_t ContainersParked() const { return _containers->parked.size(); }

  static void ExitOnBackKey(eng::Ref<eng::Object> container);
  static void InternalOnBeforeExitPopup(eng::Object& popup);

 private:
  eng::Object* FindOpened(const std::function<bool(eng::Object&)>& match) const;

  // The containers that left the root, in a parking object of the root's scene.
  struct Containers {
    eng::Ref<eng::Object> park;
    std::vector<eng::Ref<eng::Object>> parked;
    std::size_t made = 0;
  };
  friend class PopupContainerReturn;

  eng::Ref<eng::Object> _root;
  std::shared_ptr<BackKeyDispatcher> _backKeyDispatcher;
  ScreenBuilder _build;
  std::shared_ptr<Containers> _containers = std::make_shared<Containers>();
};

struct PopupStackUtils {
  // A container, the template built into it through the stack's builder (inactive, injected), named
  // exactly like the template's root, wired.
  static eng::Object& OpenTemplateDeactivated(PopupStack& stack, std::string_view address);
  static eng::Object& OpenTemplate(PopupStack& stack, std::string_view address);
};

}  // namespace zintra
