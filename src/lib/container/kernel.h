// A container's per-frame services: the kernel lists what its own container bound as tickable,
// late-tickable and disposable (ancestors' bindings are theirs), ticks them every frame in binding
// order and disposes them once, when its context ends. A failing step ends that pass.
#pragma once
#include <memory>
#include <vector>

#include "lib/container/container.h"

namespace wirra {

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

class Kernel {
 public:
  // Builds every such binding of the container's own that was not built yet.
  void RegisterServices(Container& container);
  // std::logic_error once disposed: a service must not run after its scene ended.
  void Tick();
  void LateTick();
  void Dispose();
  bool Disposed() const { return _disposed; }

 private:
  std::vector<std::shared_ptr<ITickable>> _tickables;
  std::vector<std::shared_ptr<ILateTickable>> _lateTickables;
  std::vector<std::shared_ptr<IDisposable>> _disposables;
  bool _disposed = false;
};

}  // namespace wirra
