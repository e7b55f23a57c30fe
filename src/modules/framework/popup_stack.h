// Popups opened over the world and the activities. Each popup sits in a container of its own under
// the stack's root: child 0 is its touch block, child 1 the popup. The container holds the popup's
// back-key receiver and makes sure the popup closes through the exit protocol; once the popup is
// gone, the container gives everything back and removes itself. The stack keeps no list: the
// containers are the root's children in opening order.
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

  PopupStack(eng::Object& root, std::shared_ptr<BackKeyDispatcher> backKeyDispatcher);

  // A new, inactive, empty container under the root.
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

  static void ExitOnBackKey(eng::Ref<eng::Object> container);
  static void InternalOnBeforeExitPopup(eng::Object& popup);

 private:
  eng::Object* FindOpened(const std::function<bool(eng::Object&)>& match) const;

  eng::Ref<eng::Object> _root;
  std::shared_ptr<BackKeyDispatcher> _backKeyDispatcher;
};

struct PopupStackUtils {
  // A new container, the template built into it through the container's injector (inactive), named
  // exactly like the template's root, wired.
  static eng::Object& OpenTemplateDeactivated(PopupStack& stack, const eng::Injector& inject,
                                              std::string_view address);
  static eng::Object& OpenTemplate(PopupStack& stack, const eng::Injector& inject, std::string_view address);
};

}  // namespace zintra
