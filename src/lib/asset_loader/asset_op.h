// A load of one asset by address. It completes on the main thread: at once when its bundles are
// loaded, else when they are. WaitForCompletion finishes it now. It fails, with the error that
// stopped it, when a bundle cannot be read or the bundle lacks the asset; the caller may load again.
#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/asset_loader/asset_bundle_loader.h"

namespace vantor {

// The bytes of a loaded asset, kept alive by their bundle.
struct AssetBytes {
  BundlePtr bundle;
  std::string_view bytes;
  explicit operator bool() const { return bundle != nullptr; }
};

// How an asset of type T is made from its bytes; a type the game loads specialises it.
template <typename T>
struct AssetType;

template <>
struct AssetType<AssetBytes> {
  static AssetBytes Decode(const AssetBytes& bytes, const std::string&) { return bytes; }
};

// A missing asset, named by its address.
class MissingAsset : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AssetOpBase;

// The pooled, untyped part of a load: what it loads, from where, and who waits for it.
struct AssetOpBlock {
  Address address{};
  std::string text;  // the address as asked for, for messages
  AssetBundleId bundle{};
  AssetBundleLoader* loader = nullptr;
  const ResourceCatalog* catalog = nullptr;
  std::vector<std::function<void(AssetOpBase&)>> onComplete;
  std::vector<AssetOpBlock*>* pool = nullptr;
};

class AssetOpBase : public std::enable_shared_from_this<AssetOpBase> {
 public:
  virtual ~AssetOpBase() = default;
  bool IsDone() const { return _b == nullptr; }
  bool Failed() const { return _error != nullptr; }
  std::exception_ptr Error() const { return _error; }
  // Runs when the load ends, successfully or not (at once when it has ended).
  void AddOnComplete(std::function<void(AssetOpBase&)> handler);
  std::string ToString() const;

 protected:
  explicit AssetOpBase(AssetOpBlock* block) : _b(block) {}
  void Start();  // resolves the bundles, then completes
  void Complete(const BundlePtr& bundle, std::exception_ptr error);
  void Force();  // completes now
  virtual void Decode(const AssetBytes& bytes) = 0;
  virtual std::string ResultText() const = 0;

 private:
  static void OnDepLoaded(const BundlePtr& bundle, std::exception_ptr error, void* payload);
  AssetOpBlock* _b;
  std::exception_ptr _error;
  std::shared_ptr<AssetOpBase> _self;  // keeps the load alive while its bundles resolve
  std::string _address;
};

template <typename T>
class AssetOp final : public AssetOpBase {
 public:
  explicit AssetOp(AssetOpBlock* block) : AssetOpBase(block) {}
  static std::shared_ptr<AssetOp> Make(AssetOpBlock* block) {
    std::shared_ptr<AssetOp> op(new AssetOp(block));
    op->Start();
    return op;
  }
  bool TryGetResult(T& result) const {
    if (!IsDone() || Failed()) return false;
    result = _result;
    return true;
  }
  // The asset, loading now if needed; rethrows the error of a failed load.
  const T& WaitForCompletion() {
    Force();
    if (Failed()) std::rethrow_exception(Error());
    return _result;
  }
  // Runs with the asset once loaded; not for a failed load.
  void AddOnComplete(std::function<void(const T&)> handler) {
    AssetOpBase::AddOnComplete([handler = std::move(handler)](AssetOpBase& op) {
      auto& self = static_cast<AssetOp&>(op);
      if (!self.Failed()) handler(self._result);
    });
  }
  using AssetOpBase::AddOnComplete;

 private:
  void Decode(const AssetBytes& bytes) override { _result = AssetType<T>::Decode(bytes, ToString()); }
  std::string ResultText() const override { return "loaded"; }
  T _result{};
};

template <typename T>
using IAssetOp = std::shared_ptr<AssetOp<T>>;

}  // namespace vantor
