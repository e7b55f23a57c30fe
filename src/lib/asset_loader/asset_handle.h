// One asset by one address, held for as long as the handle lives. `Prewarm` starts its load so that
// the first reader does not wait; `Result` gives the asset, loading it now or finishing the load in
// flight. A load that failed is dropped: `Result` rethrows its error once, and the next call (or
// `Prewarm`) loads again.
#pragma once
#include <string>
#include <utility>

#include "lib/asset_loader/vantor.h"

namespace vantor {

template <typename T>
class VantorAssetHandle {
 public:
  explicit VantorAssetHandle(std::string address) : _address(std::move(address)) {}

  const std::string& Address() const { return _address; }
  bool HasOp() const { return _op != nullptr; }
  // The load in flight or done; null before the first `Prewarm` or `Result`.
  const IAssetOp<T>& Op() const { return _op; }

  void Prewarm() {
    DropFailed();
    if (!_op) _op = Vantor::LoadAssetAsync<T>(_address);
  }

  const T& Result() {
    Prewarm();
    try {
      return _op->WaitForCompletion();
    } catch (...) {
      _op.reset();
      throw;
    }
  }

  // Forgets the asset; the loader's installation it came from is ending.
  void Reset() { _op.reset(); }

 private:
  void DropFailed() {
    if (_op && _op->IsDone() && _op->Failed()) _op.reset();
  }
  std::string _address;
  IAssetOp<T> _op;
};

}  // namespace vantor
