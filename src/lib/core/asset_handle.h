// One asset address and its load: started early (Prewarm), read at once (Result, which finishes a
// load on the spot) or awaited. Loaded assets are never released. A copy made while idle starts
// its own load; copies share no progress.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"

namespace zintra {

template <typename T>
class IAssetLoader {
 public:
  virtual ~IAssetLoader() = default;
  virtual std::shared_ptr<T> Load(std::string_view address) = 0;
  virtual eng::Task<std::shared_ptr<T>> LoadAsync(std::string_view address) = 0;
};

template <typename T>
class AssetHandle {
 public:
  AssetHandle() = default;  // invalid: no address
  AssetHandle(IAssetLoader<T>& loader, std::string address)
      : _loader(&loader), _address(std::move(address)) {}
  bool IsValid() const { return _loader != nullptr; }
  // True once Result has taken the asset; a finished load not yet read is still loading.
  bool IsLoaded() const { return _asset != nullptr; }
  void Prewarm() {
    if (IsValid() && !_asset && !_pending.Valid()) _pending = _loader->LoadAsync(_address);
  }
  std::shared_ptr<T> Result() {
    if (!_asset) {
      _asset = _pending.Done() ? _pending.Result() : _loader->Load(_address);
      _pending = {};
    }
    return _asset;
  }
  eng::Task<std::shared_ptr<T>> GetResultAsync() {
    if (_asset) co_return _asset;
    Prewarm();
    auto pending = _pending;
    co_return co_await pending;
  }
  std::string ToString() const {
    if (!IsValid()) return "Invalid";
    if (_asset) return "Result=" + _address;
    return _pending.Valid() ? "Op=" + _address : "Address=" + _address;
  }

 private:
  IAssetLoader<T>* _loader = nullptr;
  std::string _address;
  eng::Task<std::shared_ptr<T>> _pending;
  std::shared_ptr<T> _asset;
};

}  // namespace zintra
