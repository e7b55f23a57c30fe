/*
 * Takes a container's own services into three lists, runs two of them on request and empties all
 * three on disposal.
 */
#include "lib/container/kernel.h"

#include <stdexcept>

namespace wirra {
namespace {
void ThrowDisposed() {
  throw std::logic_error("the kernel was disposed with its context; its services no longer run");
}
}  // namespace

void Kernel::RegisterServices(Container& container) {
  container.ResolveOwn(_tickables);
  container.ResolveOwn(_lateTickables);
  container.ResolveOwn(_disposables);
}

void Kernel::Tick() {
  if (_disposed) ThrowDisposed();
  for (auto& t : _tickables) t->Tick();
}

void Kernel::LateTick() {
  if (_disposed) ThrowDisposed();
  for (auto& t : _lateTickables) t->LateTick();
}

void Kernel::Dispose() {
  if (_disposed) return;
  // Set before any service is disposed, so a service that calls back into Dispose returns at once
  // instead of starting a second pass.
  _disposed = true;
  _tickables.clear();
  _lateTickables.clear();
  auto disposables = std::move(_disposables);
  for (auto& d : disposables) d->Dispose();
}

}  // namespace wirra
