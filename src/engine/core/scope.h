// A move-only scope that runs its release once: when it ends, on Release(), or never after Dismiss().
// Every lock, flag, ducking token and open transaction is held by one, so an error or a cancellation
// releases it too.
#pragma once
#include <functional>
#include <utility>

namespace eng {

class [[nodiscard]] Scope {
 public:
  Scope() = default;
  explicit Scope(std::function<void()> release) : _release(std::move(release)) {}
  Scope(Scope&& other) noexcept : _release(std::exchange(other._release, nullptr)) {}
  Scope& operator=(Scope&& other) noexcept {
    if (this != &other) {
      Release();
      _release = std::exchange(other._release, nullptr);
    }
    return *this;
  }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope() { Release(); }

  void Release() {
    if (auto release = std::exchange(_release, nullptr)) release();
  }
  // Forgets the release without running it: for a holder that outlives what the release would touch.
  void Dismiss() { _release = nullptr; }
  bool Held() const { return static_cast<bool>(_release); }

 private:
  std::function<void()> _release;
};

}  // namespace eng
