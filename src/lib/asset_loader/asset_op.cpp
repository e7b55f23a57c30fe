/*
 * Carries one load from its start to its result or error. Start completes at once if the bundle is
 * resolved, otherwise it passes itself to the loader as a raw payload and OnDepLoaded finishes the
 * job. Force takes the same path early. All of them end in Complete, which gives the block back to
 * its pool; a null _b therefore means done.
 */
#include "lib/asset_loader/asset_op.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace vantor {

void AssetOpBase::Start() {
  _address = _b->text;
  BundlePtr bundle;
  if (_b->loader->TryGetResolvedBundle(_b->bundle, bundle)) return Complete(bundle, nullptr);
  // The loader holds a plain pointer, so the load owns itself until the handler runs.
  // shared_from_this needs a shared_ptr to exist already, as Make ensures.
  _self = shared_from_this();
  if (!_b->loader->ResolveAsync(_b->bundle, _b->catalog->GetDependencies(_b->bundle), this, &OnDepLoaded)) {
    _self.reset();
    _b->loader->TryGetResolvedBundle(_b->bundle, bundle);
    Complete(bundle, nullptr);
  }
}

void AssetOpBase::OnDepLoaded(const BundlePtr& bundle, std::exception_ptr error, void* payload) {
  auto* op = static_cast<AssetOpBase*>(payload);
  // This may be the last reference, and it must outlast Complete.
  auto keep = std::move(op->_self);
  op->Complete(bundle, std::move(error));
}

void AssetOpBase::Complete(const BundlePtr& bundle, std::exception_ptr error) {
  AssetOpBlock* b = _b;
  if (!b) return;
  if (!error) {
    try {
      auto bytes = bundle ? bundle->Find(b->address) : std::nullopt;
      if (!bytes)
        throw MissingAsset(fmt::format("\"{}\" ({}) is not in bundle {}", b->text,
                                       AddressUtils::Name(b->address), AssetBundleIdUtils::Name(b->bundle)));
      Decode({bundle, *bytes});
    } catch (...) {
      error = std::current_exception();
    }
  }
  _error = std::move(error);
  // Cleared before the handlers run, so they see a finished load and one added meanwhile runs at
  // once.
  _b = nullptr;
  auto callbacks = std::move(b->onComplete);
  b->onComplete.clear();
  b->pool->push_back(b);
  for (auto& handler : callbacks) {
    try {
      handler(*this);
    } catch (const std::exception& e) {
      eng::LogError("[Vantor] a completion handler of {} failed: {}", _address, e.what());
    }
  }
}

void AssetOpBase::Force() {
  if (!_b) return;
  AssetOpBlock* b = _b;
  auto keep = shared_from_this();
  b->loader->CompleteResolveImmediate(b->bundle);
  if (_b) {
    // Resolved meanwhile by another path (a synchronous load of the same bundle).
    BundlePtr bundle;
    std::exception_ptr error;
    try {
      bundle = b->loader->ResolveImmediate(b->bundle, b->catalog->GetDependencies(b->bundle));
    } catch (...) {
      error = std::current_exception();
    }
    _self.reset();
    Complete(bundle, error);
  }
}

void AssetOpBase::AddOnComplete(std::function<void(AssetOpBase&)> handler) {
  if (_b)
    _b->onComplete.push_back(std::move(handler));
  else
    handler(*this);
}

std::string AssetOpBase::ToString() const {
  if (_b) return fmt::format("AssetOp:{} (Loading)", AddressUtils::Name(_b->address));
  return fmt::format("AssetOp:{} ({})", _address, Failed() ? "Failed" : "Loaded");
}

}  // namespace vantor
