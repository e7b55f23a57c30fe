/*
 * Shows the solving tips one page at a time, with localized texts beside the one scene object that
 * belongs to the page. Open builds the popup, registers it for the back key, connects the buttons
 * and fills page 0 before activating it. The arrows go through Turn for the wrapped index and then
 * ShowPage, while the close button, the dim and the back key all end in Close.
 */
#include "features/nonogram_game/menu/tips_popup.h"

#include "engine/audio/sound.h"
#include "engine/core/address_uses.h"
#include "engine/tween/tweens.h"

namespace zintra::nonogram {

namespace {
const eng::RegisterType<NonogramTips> registered;
const eng::UsesAddresses uses("the nonogram tips",
                              [] { return std::vector<std::string>{NonogramTips::kAddress}; });

// Text ids step by 100 a page, starting at 101: page 0 has 101 to 103, and page 2, part 3 gives
// 100 * 2 + 100 + 3 = 303.
loc::TextKey Tip(int page, int part) {
  return {loc::TextSetType::NonogramTips, static_cast<std::uint32_t>(100 * page + 100 + part)};
}
}  // namespace

void NonogramTips::Describe(eng::TypeBuilder<NonogramTips>& t) {
  t.Base<eng::Component>()
      .Field<&NonogramTips::_pageContainer>("pageContainer", eng::Required)
      .Field<&NonogramTips::_sceneObjectsContainer>("sceneObjectsContainer", eng::Required)
      .Field<&NonogramTips::_title>("title", eng::Required)
      .Field<&NonogramTips::_description>("description", eng::Required)
      .Field<&NonogramTips::_message>("message", eng::Required)
      .Field<&NonogramTips::_pageIndicator>("pageIndicator", eng::Required)
      .Field<&NonogramTips::_prev>("prev", eng::Required)
      .Field<&NonogramTips::_next>("next", eng::Required)
      .Field<&NonogramTips::_close>("close", eng::Required)
      .Field<&NonogramTips::_dim>("dim", eng::Required);
}

NonogramTips& NonogramTips::Open(eng::Templates& templates, eng::Object& parent,
                                 std::shared_ptr<BackKeyDispatcher> keys) {
  auto tree = templates.Build(kAddress, /*underRect=*/true);
  auto& tips = tree->GetRequired<NonogramTips>();
  auto& placed = eng::Place(std::move(tree), &parent, nullptr, {}, eng::Activation::Inactive);
  tips._keys = std::move(keys);
  if (tips._keys) tips._keys->Push(tips);
  // The page count is the number of scene objects in the container, so the wrap follows the
  // template. With 5 pages, going back from page 0 gives (5 + 0 - 1) % 5 = 4.
  auto turn = [&tips](int delta) {
    const int n = static_cast<int>(tips._sceneObjectsContainer->Children().size());
    tips.ShowPage(Turn(tips._currentPage, delta, n));
    // The page dips and comes back as it turns.
    auto& page = tips._pageContainer->GetTransform();
    // A dip still running is finished first because the next move is relative: starting from a
    // half-lowered page would bring it back to the wrong height.
    eng::Tweens::Kill(page, /*complete=*/true);
    eng::Tweens::MoveLocalY(page, -30, 0.1f)
        .SetRelative()
        .SetEase(eng::EaseType::OutQuad)
        .SetLoops(2, eng::LoopType::Yoyo);
    if (auto* sound = eng::SharedSound()) sound->PlayEffect("Sfx_ButtonClick");
  };
  tips._subscriptions.push_back(tips._prev->clicked.Connect([turn] { turn(-1); }));
  tips._subscriptions.push_back(tips._next->clicked.Connect([turn] { turn(+1); }));
  tips._subscriptions.push_back(tips._close->clicked.Connect([&tips] { tips.Close(); }));
  tips._subscriptions.push_back(tips._dim->clicked.Connect([&tips] { tips.Close(); }));
  tips.ShowPage(0);
  placed.SetActive(true);
  return tips;
}

// The page is zero-based and is used as given, so callers wrap it beforehand. Exactly the child
// with that index is active, and the indicator adds one: page 0 of 5 reads "1/5".
void NonogramTips::ShowPage(int page) {
  _currentPage = page;
  _title->SetText(loc::TextForm(Tip(page, 1)));
  _description->SetText(loc::TextForm(Tip(page, 2)));
  _message->SetText(loc::TextForm(Tip(page, 3)));
  const auto& pages = _sceneObjectsContainer->Children();
  for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(static_cast<int>(i) == page);
  _pageIndicator->SetValue(std::to_string(page + 1) + "/" + std::to_string(pages.size()));
}

bool NonogramTips::InvokeFromKeyInput() {
  Close();
  return true;
}

// The key receiver is removed before the object is destroyed, and clearing _keys keeps OnDestroy
// from removing it again.
void NonogramTips::Close() {
  if (_keys) _keys->Remove(*this);
  _keys.reset();
  GetObject().Destroy();
}

void NonogramTips::OnDestroy() {
  if (_keys) _keys->Remove(*this);
  _subscriptions.clear();
}

}  // namespace zintra::nonogram
