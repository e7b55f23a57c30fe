// Touch blocks: a full-screen element behind each popup that catches every touch aimed at what lies
// below, optionally shows a dim, and turns a tap on it into that popup's back action. They are pooled
// for the whole run and fade in and out; each is rented (in a container), fading out (still there),
// or idle (parked under the pool's inactive object).
#pragma once
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/templates/templates.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace zintra {

class TouchBlockPool {
 public:
  static constexpr const char* kAddress = "TouchBlock";
  static constexpr float kFade = 0.15f;

  // The run's pool, made from the app's templates; a new one once the old one's parking object has
  // gone with its loop. eng::MissingAssetError when the templates hold no touch block.
  static TouchBlockPool& Instance(const std::shared_ptr<eng::Templates>& templates);
  // The pool in use, or none before the first popup.
  static TouchBlockPool* Existing();

  explicit TouchBlockPool(std::shared_ptr<eng::Templates> templates);
  bool IsDestroyed() const { return !_pool; }

  // Puts a block into `parent` as its first child.
  void Rent(bool visible, eng::Object& parent);
  // Touches pass through at once; the block leaves once its dim has faded.
  void Return(eng::Object& root);
  std::size_t Made() const { return _touchBlocks.size(); }
  std::size_t Idle() const { return _rentableList.size(); }

 private:
  struct TouchBlock {
    eng::Ref<eng::Object> root;
    eng::Ref<eng::Graphic> block, image;
    float initialAlpha = 0.5f;
    bool IsVisible() const { return image && image->GetObject().ActiveSelf(); }
  };
  TouchBlock Instantiate(eng::Object& parent);
  std::size_t IndexOf(const eng::Object& root) const;
  void Park(std::size_t index);
  void HandleOnFadeOutComplete(std::size_t finished);

  std::shared_ptr<eng::Templates> _templates;
  eng::Ref<eng::Object> _pool;
  std::vector<TouchBlock> _touchBlocks;
  std::vector<std::size_t> _rentableList, _waitingForReturn;
};

// On a touch block's root: a tap is the back action of the popup whose container holds the block.
class TouchBlockCallback final : public eng::Component, public eng::IPointerClickHandler {
 public:
  static void Describe(eng::TypeBuilder<TouchBlockCallback>& t);
  void OnPointerClick(eng::PointerEventData& data) override;
};

}  // namespace zintra
