// Solving tips, a page a rule: its name, what it says and a small board that shows it, turned with
// the arrows either way round.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/localization/localized_text.h"

namespace zintra::nonogram {

class NonogramTips final : public eng::Component, public IBackKeyReceiver {
 public:
  static constexpr const char* kAddress = "nonogram/tips_popup";
  static void Describe(eng::TypeBuilder<NonogramTips>& t);
  static NonogramTips& Open(eng::Templates& templates, eng::Object& parent,
                            std::shared_ptr<BackKeyDispatcher> keys);
  // (n + page + delta) mod n: the arrows wrap both ways.
  static int Turn(int page, int delta, int pages) {
    return pages > 0 ? ((pages + page + delta) % pages + pages) % pages : 0;
  }
  void ShowPage(int page);
  int Page() const { return _currentPage; }

  bool InvokeFromKeyInput() override;
  void InvokeFromIntention() override { InvokeFromKeyInput(); }

 protected:
  void OnDestroy() override;

 private:
  void Close();
  eng::Ref<eng::Object> _pageContainer, _sceneObjectsContainer;
  eng::Ref<loc::LocalizedText> _title, _description, _message;
  eng::Ref<eng::Text> _pageIndicator;
  eng::Ref<Clickable> _prev, _next, _close, _dim;
  std::shared_ptr<BackKeyDispatcher> _keys;
  std::vector<eng::Scope> _subscriptions;
  int _currentPage = 0;
};

}  // namespace zintra::nonogram
