// One asset a cat, by an address made from the cat, kept for the run once loaded. A slot goes from
// empty to a load in flight to the asset; a load that fails empties its slot again, so the next
// reader tries anew rather than waiting on a load that will never end.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "lib/asset_loader/asset_task.h"
#include "lib/asset_loader/vantor.h"
#include "modules/game_base/cat_type.h"

namespace zintra {

template <typename T>
class CatAssocAssetCache {
 public:
  using Translator = std::string (*)(CatType);
  explicit CatAssocAssetCache(Translator translator) : _addressTranslator(translator) {}

  T Load(CatType cat) const { return vantor::Vantor::LoadAsset<T>(_addressTranslator(cat)); }
  vantor::IAssetOp<T> LoadAsync(CatType cat) const {
    return vantor::Vantor::LoadAssetAsync<T>(_addressTranslator(cat));
  }
  bool IsLoaded(CatType cat) {
    Slot& s = At(cat);
    if (s.asset) return true;
    if (!s.op) return false;
    T result;
    if (s.op->TryGetResult(result)) {
      s.asset = std::move(result);
      s.op.reset();
      return true;
    }
    if (s.op->IsDone()) s.op.reset();  // failed: the next reader loads again
    return false;
  }
  void Queue(CatType cat) {
    IsLoaded(cat);
    Slot& s = At(cat);
    if (!s.asset && !s.op) s.op = LoadAsync(cat);
  }
  void Queue(CatMask cats) {
    cats.ForEach([&](CatType c) { Queue(c); });
  }
  // The asset now: finishes a load in flight, or loads it.
  const T& Get(CatType cat) {
    Slot& s = At(cat);
    if (s.asset) return *s.asset;
    if (s.op) {
      auto op = std::move(s.op);
      s.asset = op->WaitForCompletion();  // a failure leaves the slot empty and reaches the caller
    } else {
      s.asset = Load(cat);
    }
    return *s.asset;
  }
  eng::Task<T> GetAsync(CatType cat) {
    Queue(cat);
    Slot& s = At(cat);
    if (s.asset) {
      eng::TaskSource<T> done;
      done.TrySetResult(*s.asset);
      return done.GetTask();
    }
    return vantor::ToTask(s.op);
  }
  void Clear() { _cache = {}; }

 private:
  struct Slot {
    vantor::IAssetOp<T> op;
    std::optional<T> asset;
  };
  Slot& At(CatType cat) { return _cache.at(static_cast<std::size_t>(cat)); }
  std::array<Slot, 26> _cache;
  Translator _addressTranslator;
};

}  // namespace zintra
