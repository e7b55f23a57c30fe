/*
 * Lends touch blocks to popups and takes them back once their dim has faded. A block's index in
 * _touchBlocks stays the same for the pool's life, and the other two lists hold such indices. Rent
 * reuses an idle index or makes a block; Return parks it at once or lets it wait for its fade. A
 * tap on a block goes to a back-key receiver on the block's parent object.
 */
#include "modules/framework/touch_block_pool.h"

#include <stdexcept>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "modules/framework/back_key_dispatcher.h"

namespace zintra {

namespace {
std::unique_ptr<TouchBlockPool>& Current() {
  static std::unique_ptr<TouchBlockPool> pool;
  return pool;
}
const eng::RegisterType<TouchBlockCallback> callback;
}  // namespace

void TouchBlockCallback::Describe(eng::TypeBuilder<TouchBlockCallback>& t) {
  t.Base<eng::Component>();
}

void TouchBlockCallback::OnPointerClick(eng::PointerEventData&) {
  eng::Object* container = GetObject().Parent();
  if (!container) return;
  for (auto& c : container->Components())
    if (auto* receiver = dynamic_cast<IBackKeyReceiver*>(c.get())) {
      // Only the first receiver in component order is called, so that order matters when a
      // container carries several.
      receiver->InvokeFromIntention();
      return;
    }
}

TouchBlockPool& TouchBlockPool::Instance(const std::shared_ptr<eng::Templates>& templates) {
  auto& pool = Current();
  // The templates count only when a pool is made; a live pool ignores the argument. Replacing a
  // destroyed pool also drops its records of blocks.
  if (!pool || pool->IsDestroyed()) pool = std::make_unique<TouchBlockPool>(templates);
  return *pool;
}

TouchBlockPool* TouchBlockPool::Existing() {
  auto& pool = Current();
  return pool && !pool->IsDestroyed() ? pool.get() : nullptr;
}

TouchBlockPool::TouchBlockPool(std::shared_ptr<eng::Templates> templates) : _templates(std::move(templates)) {
  // Prewarmed: an unknown template is an error now, not at the first popup.
  if (!_templates || !_templates->Has(kAddress)) throw eng::MissingAssetError(kAddress);
  auto& parking = eng::Loop::Current().Persistent().CreateObject("TouchBlockPool", nullptr, true);
  // The parking object is inactive, so blocks parked under it neither show nor catch touches.
  parking.SetActive(false);
  _pool = eng::Ref<eng::Object>(parking);
}

TouchBlockPool::TouchBlock TouchBlockPool::Instantiate(eng::Object& parent) {
  auto& root = _templates->Instantiate(kAddress, parent);
  TouchBlock block;
  block.root = eng::Ref<eng::Object>(root);
  block.block = eng::Ref<eng::Graphic>(root.Get<eng::Graphic>());
  if (!root.Children().empty()) block.image = eng::Ref<eng::Graphic>(root.Children()[0]->Get<eng::Graphic>());
  if (!block.block || !block.image) throw std::logic_error("a touch block needs a graphic and a dim image");
  // Read before Rent sets the alpha to 0, because every later fade-in uses this value as its
  // target.
  block.initialAlpha = block.image->GetColor().a;
  return block;
}

void TouchBlockPool::Rent(bool visible, eng::Object& parent) {
  std::size_t index;
  if (_rentableList.empty()) {
    index = _touchBlocks.size();
    _touchBlocks.push_back(Instantiate(parent));
  } else {
    index = _rentableList.back();
    _rentableList.pop_back();
    _touchBlocks[index].root->SetParent(&parent);
    // Undoes what Return switched off; without it a reused block would let touches through.
    _touchBlocks[index].block->raycastTarget = true;
  }
  auto& block = _touchBlocks[index];
  block.root->SetSiblingIndex(0);
  block.image->GetObject().SetActive(visible);
  if (!visible) return;
  auto& image = *block.image;
  // A fade still running on the image would write over the alpha of 0 set next.
  eng::Tweens::Kill(image);
  image.SetColor(image.GetColor().WithAlpha(0));
  eng::Tweens::Fade(image, block.initialAlpha, kFade);
}

std::size_t TouchBlockPool::IndexOf(const eng::Object& root) const {
  for (std::size_t i = 0; i < _touchBlocks.size(); ++i)
    if (_touchBlocks[i].root.Get() == &root) return i;
  throw std::out_of_range("not a touch block: " + root.Name());
}

void TouchBlockPool::Return(eng::Object& root) {
  const std::size_t index = IndexOf(root);
  auto& block = _touchBlocks[index];
  block.block->raycastTarget = false;
  if (block.IsVisible()) {
    auto& image = *block.image;
    eng::Tweens::Kill(image);
    // A dim that is already at 0 has nothing to fade and is parked right away.
    if (image.GetColor().a != 0) {
      _waitingForReturn.push_back(index);
      // The callback keeps the index and not a reference, since a later Rent may grow the vector
      // and move its elements.
      eng::Tweens::Fade(image, 0, kFade).OnComplete([this, index] { HandleOnFadeOutComplete(index); });
      return;
    }
  }
  Park(index);
}

void TouchBlockPool::Park(std::size_t index) {
  auto& block = _touchBlocks[index];
  // The record stays in _touchBlocks, so Made() still counts it, but its index is never offered
  // for rent again.
  if (!block.root || !_pool) return;  // gone with its container: forgotten
  block.root->SetParent(&*_pool);
  _rentableList.push_back(index);
}

void TouchBlockPool::HandleOnFadeOutComplete(std::size_t finished) {
  // Runs backwards, so that erasing an entry does not shift those still to be visited.
  for (std::size_t i = _waitingForReturn.size(); i-- > 0;) {
    const std::size_t index = _waitingForReturn[i];
    auto& image = _touchBlocks[index].image;
    // The finished block is taken whatever IsTweening says inside its own callback. Others are
    // collected too when their image is gone or no longer tweening, as their own callback may
    // never come.
    if (index != finished && image && eng::Tweens::IsTweening(*image)) continue;
    _waitingForReturn.erase(_waitingForReturn.begin() + static_cast<std::ptrdiff_t>(i));
    Park(index);
  }
}

}  // namespace zintra
